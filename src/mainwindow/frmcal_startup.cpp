// The start-up sequence run when the main window loads, and the reminder digests.
#include "frmcal.h"

#include "day_view_model.h"
#include "handoff/handoff_file.h"
#include "i18n/language.h"
#include "month_calendar.h"
#include "storage/fields.h"
#include "storage/storage_error.h"
#include "ui/clock.h"
#include "ui/messages.h"

#include <QTimer>
#include <algorithm>
#include <optional>

namespace fb {
namespace {

QString trimmed(const QString &text) {
    return QString::fromStdString(std::string(trimSpaces(text.toStdString())));
}

// The date `days` on from `from`. The preferences window offers at most 25 days, for which
// one step into the next month is all it takes; a damaged preferences file may hold more,
// and its days are counted on month by month so the date stays real.
Date daysLater(Date from, int days) {
    from.day += days;
    for (int length = daysInMonth(from.month, from.year); from.day > length;
         length = daysInMonth(from.month, from.year)) {
        from.day -= length;
        if (++from.month > 12) {
            from.month = 1;
            ++from.year;
        }
    }
    return from;
}

} // namespace

void frmCal::StartUp() {
    const PrefsRecord prefs = PrefsFile(paths_.programFolder, fs_).read();
    daysPrior_ = prefs.daysPrior;
    // The preferences window is built when first opened, and reads the file then: a hidden
    // copy made now would show nothing the user could see, and cost the first paint.
    // A digest lists what the files hold now, and comes before the window shows anyway;
    // without one, the first paint lists the events folder's cache and the files are looked
    // at in the event loop's next turn.
    if (!isTrue(prefs.warnAhead) && !isTrue(prefs.warnOnDay)) {
        eventsUnchecked_ = true;
        QTimer::singleShot(0, this, &frmCal::Guarded<&frmCal::CheckEventFiles>);
    }

    const std::optional<DayMonth> request = TakeHandoff();
    requestHonoured_ = request.has_value();
    if (requestHonoured_) {
        cal_->setMonth(request->month);
        cal_->setDay(request->day);
        RefreshDay();
        return;
    }

    // Today is listed once, after the look-ahead's day: listing it before as well would
    // read the day file and the month's marks twice for the same picture.
    const QDate now = clock_.now().date();
    const Date today{now.day(), now.month(), now.year()};
    if (isTrue(prefs.warnAhead)) {
        int day = today.day;
        int month = today.month;
        int year = today.year;
        CheckReminders(day, month, year);
    }
    cal_->setDate(today);
    RefreshDay();
    if (isTrue(prefs.warnOnDay) && dayView_->rowCount() > 0)
        messages_.inform(DigestText(tr("Reminders for today:") + QStringLiteral("\r\n\r\n")));
}

std::optional<DayMonth> frmCal::TakeHandoff() {
    // The file is in its place before the window shows; its folder's entry reaches the
    // device once the window has shown.
    HandoffFile handoff(handoffFilePath(paths_.programFolder, paths_.homeFolder), startFs_);
    try {
        return handoff.startCalendar(paths_.programFolder, paths_.executablePath, cal_->year());
    } catch (const StorageError &e) {
        // The lock never keeps the window from showing: while another program holds the
        // hand-off file, the start goes on as without a request, which stays for the next.
        if (!isBusy(e))
            throw;
        return std::nullopt;
    }
}

void frmCal::CheckReminders(int &day, int &month, int &year) {
    // A negative count can only come from a damaged file; it looks at today itself.
    const Date ahead = daysLater({day, month, year}, std::max(daysPrior_, 0));
    day = ahead.day;
    month = ahead.month;
    year = ahead.year;
    cal_->setDate(ahead);
    RefreshDay();
    if (dayView_->rowCount() > 0)
        messages_.inform(DigestText(tr("Reminders for %1:").arg(captionDate(ahead)) +
                                    QStringLiteral("\r\n\r\n")));
}

QString frmCal::DigestText(const QString &header) const {
    QString digest = header;
    for (int i = 0; i < dayView_->rowCount(); ++i) {
        const QString text = trimmed(dayView_->text(i));
        if (text.isEmpty())
            continue;
        const QString time = trimmed(dayView_->time(i));
        digest +=
            QStringLiteral("      - ") + text + QLatin1Char('(') + time + QStringLiteral(")\r\n");
    }
    return digest;
}

} // namespace fb
