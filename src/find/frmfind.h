// The find window: a text box and the reminders whose text holds the words typed in it.
#pragma once

#include "find_worker.h"

#include <QThread>
#include <QWidget>
#include <atomic>

class QLabel;
class QLineEdit;
class QTreeView;

namespace fb {

class FoundModel;
class Messages;

// Non-modal; searches as the user types, on a thread of its own, and hands the chosen
// result to whoever shows dates. Closing hides it and keeps what was typed.
class frmFind : public QWidget {
    Q_OBJECT
public:
    frmFind(const std::string &programFolder, FileSystem &fs, Messages &messages,
            QWidget *parent = nullptr);
    ~frmFind() override;

    // The least number of characters a search starts from.
    static constexpr int kShortestQuery = 2;

    // Searches for the words of txtFind, or empties the list when fewer than two
    // characters are typed. Answers arrive later through ShowFound.
    void FindReminders();
    // Fills lstFound with the answer to the latest request; older answers are dropped. The
    // result that was current stays current when it is found again.
    void ShowFound(quint64 request, const fb::FoundReminders &reminders);
    // Hands the current result of lstFound to reminderChosen.
    void ChooseReminder();

    // What lstFound lists, row by row.
    const FoundReminders &found() const;

signals:
    void searchRequested(quint64 request, const QString &query);
    void reminderChosen(const fb::FoundReminder &reminder);

protected:
    bool event(QEvent *event) override;

private:
    void buildControls();
    void connectSignals();
    void SearchFailed(quint64 request, const QString &description);
    // Raises the failure the search thread reported, inside the guard.
    void ReportSearchFailure();
    bool runEntry(void (frmFind::*procedure)());
    template <void (frmFind::*Procedure)()> void Guarded() { runEntry(Procedure); }

    Messages &messages_;
    QThread thread_;
    FindWorker *worker_ = nullptr;
    // The latest request, whose answer the list waits for; read by the search thread to
    // drop older ones. 0 while none.
    std::atomic<quint64> latest_{0};
    quint64 requestCount_ = 0;
    QString failure_;

    QLabel *lblFind_ = nullptr;
    QLineEdit *txtFind_ = nullptr;
    FoundModel *model_ = nullptr;
    QTreeView *lstFound_ = nullptr;
    QLabel *lblFound_ = nullptr;
};

} // namespace fb
