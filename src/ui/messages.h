// Every message box the program shows goes through this interface.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace fb {

// The title of the program's boxes, in English; the real boxes show it translated.
inline const QString kAppTitle = QStringLiteral(QT_TRANSLATE_NOOP("fb::Messages", "Calendar"));

class Messages {
public:
    virtual ~Messages() = default;
    // An OK box.
    virtual void inform(const QString &text, const QString &title = kAppTitle) = 0;
    // A Yes/No box; true only for Yes.
    virtual bool confirm(const QString &text, const QString &title) = 0;
    // A box with one button per choice and Cancel; the index of the choice, or -1 for Cancel.
    virtual int choose(const QString &text, const QString &title, const QStringList &choices) = 0;
    // The error box with a failure's reason: shown before the program ends on a failure it
    // cannot handle, and by the newer commands (undo, edit, iCalendar, sync) that go on after
    // one, titled with the command.
    virtual void fatal(const QString &text, const QString &title = kAppTitle) = 0;
};

// The real message boxes. Each opens over the window that asked: a modal dialog in front,
// else the active window of the program, else the main window, when the program is not the
// active one (a sync that ends while the user works elsewhere).
class MessageBoxes final : public Messages {
public:
    void setMainWindow(QWidget *window) { mainWindow_ = window; }
    void inform(const QString &text, const QString &title = kAppTitle) override;
    bool confirm(const QString &text, const QString &title) override;
    int choose(const QString &text, const QString &title, const QStringList &choices) override;
    void fatal(const QString &text, const QString &title = kAppTitle) override;

private:
    QWidget *asker() const;

    QWidget *mainWindow_ = nullptr;
};

} // namespace fb
