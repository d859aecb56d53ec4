// Printing the shown month, from the File menu: through the print dialog, or its preview.
#include "frmcal.h"

#include "month_calendar.h"
#include "print/month_printer.h"
#include "print/print_dialogs.h"
#include "ui/clock.h"

#include <QDir>
#include <QPrinter>

namespace fb {
namespace {

// One paper set-up for printing and its preview, so that both offer the same PDF file: the
// print dialog proposes the document's name, the preview's PDF export the output file name,
// which a printer without a print queue (PDF only) already has.
void prepare(QPrinter &printer, const QString &name) {
    printer.setPageOrientation(QPageLayout::Landscape);
    // The name a print queue shows, and the file name "Print to PDF" offers.
    printer.setDocName(name);
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(QDir::home().filePath(name + QStringLiteral(".pdf")));
}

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
    const MonthPrinter month = ShownMonth();
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, documentName(month));
    if (prints_->choosePrinter(printer, this))
        month.print(printer);
}

void frmCal::PreviewMonth() {
    const MonthPrinter month = ShownMonth();
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, documentName(month));
    prints_->preview(printer, this, [&month](QPrinter &shown) { month.print(shown); });
}

void frmCal::setPrintDialogs(PrintDialogs &prints) {
    prints_ = &prints;
}

} // namespace fb
