// File > Print Month and Print Preview in the window: dialogs answered by the test, the shown
// month printed to a PDF file, a cancelled dialog printing nothing.
#include "pdf_text.h"
#include "reminder_window_fixture.h"

#include "print/print_dialogs.h"

#include <QAction>
#include <QPrinter>

#include <fstream>

namespace fb::test {
namespace {

// Prints into a PDF file instead of asking, on a printer set up as the real dialogs set it
// up; or cancels.
class PdfPrintDialogs final : public PrintDialogs {
public:
    // Counts the request and prepares and redirects the printer just as preview does. It paints
    // only when answer is true, so a refused print still records its proposed names but writes no
    // PDF file.
    bool print(const PrintJob &job, QWidget *) override {
        ++asked;
        QPrinter printer(QPrinter::HighResolution);
        toPdf(printer, job.name);
        if (answer)
            job.paint(printer);
        return answer;
    }
    void preview(const PrintJob &job, QWidget *) override {
        ++previewed;
        QPrinter printer(QPrinter::HighResolution);
        toPdf(printer, job.name);
        job.paint(printer);
    }
    // Runs preparePrinter first and records the orientation and the document and file names it
    // proposed. Only then does it switch output to PDF at file. The order matters: setting the
    // output file name replaces the proposed one.
    void toPdf(QPrinter &printer, const QString &name) const {
        preparePrinter(printer, name);
        orientation = printer.pageLayout().orientation();
        proposed.push_back({printer.docName(), printer.outputFileName()});
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }

    QString file;
    bool answer = true;
    int asked = 0;
    int previewed = 0;
    // Mutable because the const toPdf records into it.
    mutable QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // The document and file names each dialog was given to propose.
    mutable std::vector<std::pair<QString, QString>> proposed;
};

class PrintMenuTest : public ReminderWindowTest {
protected:
    void SetUp() override {
        ReminderWindowTest::SetUp();
        // The PDF goes into the fixture's folder, which is where printedFile looks for it.
        prints.file = QString::fromStdString((folder / "printed.pdf").string());
        window->setPrintDialogs(prints);
        // There are reminders on 3 October and on 14 September 2009, so whichever one appears in
        // the text shows which month was painted.
        writeDay(3, 10, {oneDayReminder("Pumpkins", 2009, "07:15")});
        writeDay(14, 9, {oneDayReminder("Harvest", 2009)});
    }

    bool printedFile() const { return std::filesystem::exists(folder / "printed.pdf"); }

    PdfPrintDialogs prints;
};

TEST_F(PrintMenuTest, PrintMonthPrintsTheShownMonthOnOneLandscapePage) {
    showDate(3, 10, 2009);
    QAction *print = child<QAction>("mnuPrint");
    EXPECT_TRUE(print->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_P)));
    print->trigger();
    EXPECT_EQ(prints.asked, 1);
    // This fake never changes the orientation itself, so landscape here must come from
    // preparePrinter.
    EXPECT_EQ(prints.orientation, QPageLayout::Landscape) << "the dialog offers landscape";
    ASSERT_TRUE(printedFile());
    // The whole month must fit on a single page.
    EXPECT_EQ(pdfInfo(prints.file).pages, 1);
    const QString text = pdfText(prints.file);
    EXPECT_TRUE(text.contains(QStringLiteral("October 2009"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("07:15")) && text.contains(QStringLiteral("Pumpkins")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Harvest"))) << "a day of September";
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PrintMenuTest, RepeatingRemindersArePrintedOnTheirDays) {
    std::filesystem::create_directories(folder / "events");
    // A weekly event with COUNT=2 that starts on 6 October 2009 at 19:30 falls on 6 and 13
    // October. Both days are in the printed month, hence the two occurrences expected below.
    std::ofstream(folder / "events" / "choir@test.ics", std::ios::binary)
        << ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//T//EN\r\nBEGIN:VEVENT\r\n"
            "UID:choir@test\r\nDTSTAMP:20090101T000000Z\r\n"
            "DTSTART:20091006T193000\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\n"
            "SUMMARY:Choir practice\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    showDate(3, 10, 2009);
    child<QAction>("mnuPrint")->trigger();
    ASSERT_TRUE(printedFile());
    const QString text = pdfText(prints.file);
    EXPECT_EQ(text.count(QStringLiteral("Choir practice")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("19:30"))) << text.toStdString();
}

// No date is chosen here: the dialog is asked, refuses, and in this fake nothing is painted.
TEST_F(PrintMenuTest, ACancelledDialogPrintsNothing) {
    prints.answer = false;
    child<QAction>("mnuPrint")->trigger();
    EXPECT_EQ(prints.asked, 1);
    EXPECT_FALSE(printedFile());
}

TEST_F(PrintMenuTest, PrintAndPreviewProposeTheSameName) {
    showDate(3, 10, 2009);
    child<QAction>("mnuPrint")->trigger();
    child<QAction>("mnuPrintPreview")->trigger();
    ASSERT_EQ(prints.proposed.size(), 2u);
    EXPECT_EQ(prints.proposed[0].first, "Furrowbook October 2009");
    // Preview must be given exactly the document and file names that print was given.
    EXPECT_EQ(prints.proposed[1], prints.proposed[0]);
}

TEST_F(PrintMenuTest, PreviewPaintsTheShownMonth) {
    // The test shows no date, and the expected text says the window's month is then September
    // 2009.
    child<QAction>("mnuPrintPreview")->trigger();
    EXPECT_EQ(prints.previewed, 1);
    ASSERT_TRUE(printedFile());
    const QString text = pdfText(prints.file);
    EXPECT_TRUE(text.contains(QStringLiteral("September 2009"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Harvest"))) << text.toStdString();
}

} // namespace
} // namespace fb::test
