// The progress of a sync the user started: how far it is, and a Cancel.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace fb {

// Non-modal, owned by the main window. Cancel, Escape and the close box all ask the run to
// stop after its current item; the window stays until the run has stopped.
class frmSyncProgress : public QWidget {
    Q_OBJECT
public:
    explicit frmSyncProgress(QWidget *parent = nullptr);

    // A new run: nothing counted yet.
    void ShowStarting(const QString &url);
    // "412 of 18,000", as the user's locale writes numbers.
    void ShowProgress(qint64 done, qint64 total);
    // Cancel pressed: the run finishes its current item first.
    void ShowStopping();
    // The run has ended: the window goes without asking anything.
    void Finish();

signals:
    void cancelRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void CancelSync();
    QString StoppingNote() const;

    QLabel *lblSync_ = nullptr;
    QProgressBar *prgSync_ = nullptr;
    QLabel *lblProgress_ = nullptr;
    QPushButton *cmdCancel_ = nullptr;
    bool finishing_ = false;
};

} // namespace fb
