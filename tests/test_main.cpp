// The one test runner: an offscreen QApplication around GoogleTest.
#include "modules/module_loader.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleMock(&argc, argv);
    QApplication app(argc, argv);
    fb::setModuleFolder(QStringLiteral(FB_MODULE_FOLDER));
    return RUN_ALL_TESTS();
}
