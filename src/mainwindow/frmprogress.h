// The window that shows how far a long export or import has come, with Cancel.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace fb {

// Window-modal over the main window, so nothing else changes the reminders while the job
// writes them; the main window still paints and moves. It closes when whoever runs the job
// closes it, not by itself.
class frmProgress final : public QDialog {
    Q_OBJECT
public:
    frmProgress(const QString &title, const QString &doing, QWidget *parent);

    // The share of the job done, in thousandths.
    void ShowProgress(int thousandths);
    // Cancel, Escape or the close button: asks the job once to stop and says that it is
    // stopping; the window stays until the job has stopped.
    void reject() override;

signals:
    void cancelRequested();

private:
    QLabel *lblProgress_ = nullptr;
    QProgressBar *prgProgress_ = nullptr;
    QPushButton *cmdCancel_ = nullptr;
};

} // namespace fb
