// Printing the shown month, from the File menu: through the print dialog, or its preview.
#include "frmcal.h"

#include "modules/module_loader.h"
#include "month_calendar.h"
#include "print/month_printer.h"
#include "print/print_module.h"
#include "ui/clock.h"
#include "ui/messages.h"

#include <QPagedPaintDevice>

namespace fb {
namespace {

QString documentName(const MonthPrinter &month) {
    return frmCal::tr("Furrowbook %1").arg(month.title());
}

} // namespace

MonthPrinter frmCal::ShownMonth() {
    // Read now, inside the guard: the dialogs paint from what was read.
    const int shownMonth = cal_->monthShown();
    const int shownYear = cal_->yearShown();
    MonthPrinter month(store_, shownMonth, shownYear);
    // The events folder's occurrences after each day's records, as the day view lists them.
    if (RefreshEvents())
        occurrencesStale_ = true;
    for (const events::Occurrence &o : MonthOccurrences(shownMonth, shownYear)) {
        const QString text = (o.repeats ? kRepeatSign : QString()) + QString::fromStdString(o.text);
        month.addLine(o.date.day, o.time ? shownTime(o.time) + QStringLiteral("  ") + text : text);
    }
    month.setToday(clock_.now().date());
    month.setFirstDayOfWeek(cal_->firstDayOfWeek());
    month.setColors(cal_->palette().color(QPalette::Link),
                    cal_->palette().color(QPalette::Highlight));
    return month;
}

void frmCal::PrintMonth() {
    ShowPrint(false);
}

void frmCal::PreviewMonth() {
    ShowPrint(true);
}

void frmCal::ShowPrint(bool preview) {
    const MonthPrinter month = ShownMonth();
    const PrintJob job{documentName(month),
                       [&month](QPagedPaintDevice &device) { month.print(device); }};
    try {
        if (preview)
            prints_->preview(job, this);
        else
            prints_->print(job, this);
    } catch (const ModuleMissing &e) {
        // Without its module nothing is printed, and the window goes on as before.
        messages_.fatal(QString::fromStdString(e.what()));
    }
}

void frmCal::setPrintDialogs(PrintDialogs &prints) {
    prints_ = &prints;
}

} // namespace fb
