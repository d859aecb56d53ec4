// The About box: the program's version and where it keeps its data.
#include "frmcal.h"

#include "handoff/handoff_file.h"
#include "ui/messages.h"

#include <QStringList>
#include <QtGlobal>

namespace fb {

// Joins ten lines with newlines, the blank ones splitting the version, the data folder and the
// hand-off file into groups, and shows them in one informational message.
void frmCal::ShowAbout() {
    // The hand-off path is not kept in paths_; handoffFilePath derives it from the program folder
    // and the home folder.
    const QString handoff =
        QString::fromStdString(handoffFilePath(paths_.programFolder, paths_.homeFolder));
    // qVersion() reports the Qt library loaded at run time, which may differ from the one the
    // program was built with.
    const QString text =
        QStringList{
            tr("Furrowbook %1").arg(QStringLiteral(FURROWBOOK_VERSION)),
            tr("A month calendar with reminders."),
            QString(),
            tr("Reminders and preferences are kept in the program folder:"),
            QString::fromStdString(paths_.programFolder),
            QString(),
            tr("The hand-off file shared with the companion program:"),
            handoff,
            QString(),
            tr("Qt %1").arg(QString::fromLatin1(qVersion())),
        }
            .join(QLatin1Char('\n'));
    messages_.inform(text, tr("About Furrowbook"));
}

} // namespace fb
