// The window that shows how far a long job has come (an import, an export, a sync), with Cancel.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace fb {

// One window for every long job. Opened with open() it is window-modal over its parent, so
// nothing else changes the reminders while an import writes them; shown with show() it lets
// the user go on in the main window (a sync). Cancel, Escape and the close box ask the job
// once to stop and say that it is stopping; the window stays until Finish.
class frmProgress final : public QDialog {
    Q_OBJECT
public:
    explicit frmProgress(QWidget *parent);

    // A new job: its title, what it does, nothing counted yet (the bar says "busy").
    void Start(const QString &title, const QString &doing);
    // The share of the job done, in thousandths.
    void ShowProgress(int thousandths);
    // "412 of 18,000", as the user's locale writes numbers.
    void ShowCount(qint64 done, qint64 total);
    // A line under the bar ("Comparing the reminders with the calendar...").
    void ShowNote(const QString &note);
    // The job has ended: the window goes without asking anything.
    void Finish();
    void reject() override;

signals:
    void cancelRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    bool stopping() const;
    void ShowLine(const QString &line);
    void FitTexts();

    QLabel *lblDoing_ = nullptr;
    QProgressBar *prgProgress_ = nullptr;
    QLabel *lblProgress_ = nullptr;
    QPushButton *cmdCancel_ = nullptr;
    QString line_; // the line under the bar, before any word of stopping
    bool finishing_ = false;
};

} // namespace fb
