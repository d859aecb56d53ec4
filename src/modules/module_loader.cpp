// Modules found beside the running executable, loaded once each.
#include "module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QPluginLoader>

#include <mutex>

namespace fb {
namespace {

struct Loaded {
    std::mutex mutex;
    QString folder;
    QHash<QString, QObject *> modules;
};

Loaded &loaded() {
    static Loaded state;
    return state;
}

} // namespace

void setModuleFolder(const QString &folder) {
    Loaded &state = loaded();
    const std::lock_guard lock(state.mutex);
    state.folder = folder;
}

QString moduleFolder() {
    Loaded &state = loaded();
    const std::lock_guard lock(state.mutex);
    return state.folder.isEmpty() ? QCoreApplication::applicationDirPath() : state.folder;
}

QObject &loadModule(const QString &fileName, const QString &missing) {
    const QString path = QDir(moduleFolder()).filePath(fileName);
    Loaded &state = loaded();
    const std::lock_guard lock(state.mutex);
    if (QObject *module = state.modules.value(path))
        return *module;
    // Unloaded never: the plugin's objects are used until the program ends.
    QPluginLoader loader(path);
    QObject *module = loader.instance();
    if (!module) {
        // The reason sits in brackets inside a sentence: no full stop of its own.
        QString why = loader.errorString();
        while (why.endsWith(QLatin1Char('.')))
            why.chop(1);
        throw ModuleMissing(missing.arg(QDir::toNativeSeparators(path), why).toStdString());
    }
    state.modules.insert(path, module);
    return *module;
}

} // namespace fb
