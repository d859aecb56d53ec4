// The printed month read back from a PDF file: each listed reminder on its day, a crowded
// day ending in "+ N more", one landscape page on A4 and on Letter.
#include "pdf_text.h"
#include "test_support.h"

#include "print/month_printer.h"
#include "storage/reminder_store.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <gtest/gtest.h>

namespace fb::test {
namespace {

constexpr int kCrowded = 15;

// September 2009: a few days with reminders, one of them crowded, and a reminder of
// another year that September 2009 does not list.
class MonthPrinterTest : public ::testing::Test {
protected:
    MonthPrinterTest() : store(folder.str()) {
        store.ensureMonthFolders();
        store.append(1, 9, oneDayReminder("Dentist", 2009, "09:30"));
        store.append(1, 9, yearlyReminder("Birthday", 1980));
        store.append(14, 9, oneDayReminder("Harvest", 2009));
        store.append(8, 9, oneDayReminder("Bring the seed catalogue back to the neighbours", 2009));
        store.append(15, 9, oneDayReminder("Elsewhen", 2010));
        store.append(26, 9, oneDayReminder("Market", 2009, "08:00"));
        for (int i = 0; i < kCrowded; ++i)
            store.append(30, 9, oneDayReminder("Chore", 2009));
    }

    // Prints the month on `paper` into a PDF file and returns its path.
    QString printed(QPageSize::PageSizeId paper) {
        MonthPrinter month(store, 9, 2009);
        month.setToday(QDate(2009, 9, 14));
        const QString pdf = QString::fromStdString((folder / "month.pdf").string());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(paper));
        month.print(printer);
        return pdf;
    }

    TempFolder folder;
    ReminderStore store;
};

TEST_F(MonthPrinterTest, ListsWhatEachDayViewListsInItsCell) {
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(QPageSize::name(paper).toStdString());
        const QString pdf = printed(paper);
        const PdfInfo info = pdfInfo(pdf);
        EXPECT_EQ(info.pages, 1);
        EXPECT_GT(info.pageSize.width(), info.pageSize.height()) << "landscape";

        const std::vector<PdfWord> words = pdfWords(pdf);
        std::map<QString, std::vector<int>> daysOf;
        for (const PdfWord &word : words)
            daysOf[word.text].push_back(dayOfWord(words, word));
        EXPECT_EQ(daysOf["September"], std::vector<int>{0}) << "the title, above the grid";
        EXPECT_EQ(daysOf["2009"], std::vector<int>{0});
        EXPECT_EQ(daysOf["09:30"], std::vector<int>{1});
        EXPECT_EQ(daysOf["Dentist"], std::vector<int>{1});
        EXPECT_EQ(daysOf["Birthday"], std::vector<int>{1});
        EXPECT_EQ(daysOf["Harvest"], std::vector<int>{14});
        EXPECT_EQ(daysOf["neighbours"], std::vector<int>{8})
            << "a reminder wider than its cell goes on over a second line";
        EXPECT_EQ(daysOf["Bring"], std::vector<int>{8});
        EXPECT_EQ(daysOf["08:00"], std::vector<int>{26});
        EXPECT_EQ(daysOf["Market"], std::vector<int>{26});
        EXPECT_FALSE(daysOf.contains("Elsewhen")) << "a reminder of 2010";

        // The crowded day shows what fits, then how many more there are.
        const std::size_t shown = daysOf["Chore"].size();
        EXPECT_GT(shown, 0u);
        EXPECT_LT(shown, static_cast<std::size_t>(kCrowded));
        EXPECT_EQ(daysOf["Chore"], std::vector<int>(shown, 30));
        EXPECT_EQ(daysOf["+"], std::vector<int>{30}) << "the line that counts the others";
        EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("+ %1 more").arg(kCrowded - shown)))
            << pdfText(pdf).toStdString();
    }
}

TEST_F(MonthPrinterTest, ReadsTheMonthOnceAndPrintsTheDayViewsLines) {
    MonthPrinter month(store, 9, 2009);
    ASSERT_EQ(month.days().size(), 30u);
    EXPECT_EQ(month.days()[0], (QStringList{"Birthday", "09:30  Dentist"}))
        << "untimed first, then by time";
    EXPECT_TRUE(month.days()[14].isEmpty());
    EXPECT_EQ(month.days()[29].size(), kCrowded);
    // February of a leap year has its 29th.
    EXPECT_EQ(MonthPrinter(store, 2, 2008).days().size(), 29u);
}

// How many pixels of a line through the image are drawn on (darker than near white).
int inked(const QImage &image, int x, int y, int dx, int dy) {
    int n = 0;
    for (; x >= 0 && y >= 0 && x < image.width() && y < image.height(); x += dx, y += dy)
        n += qGray(image.pixel(x, y)) < 235;
    return n;
}

TEST_F(MonthPrinterTest, TheGridsOuterLinesAreWholeOnEverySide) {
    const QString pdf = printed(QPageSize::A4);
    const QString png = QString::fromStdString((folder / "month").string());
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"),
                           QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png}),
        0);
    const QImage image(png + QStringLiteral(".png"));
    ASSERT_FALSE(image.isNull());
    // Across the middle of the grid: the outermost drawn columns are its left and right
    // lines, and each runs the grid's whole height as the other does.
    const int middle = image.height() * 3 / 5;
    int left = 0;
    while (left < image.width() && qGray(image.pixel(left, middle)) >= 235)
        ++left;
    int right = image.width() - 1;
    while (right > 0 && qGray(image.pixel(right, middle)) >= 235)
        --right;
    ASSERT_LT(left, right);
    const int leftLine = inked(image, left, 0, 0, 1);
    EXPECT_GT(leftLine, image.height() / 2);
    EXPECT_GE(inked(image, right, 0, 0, 1), leftLine * 9 / 10) << "the last column's right line";
    // Down the middle: the lowest drawn row is the last week's bottom line, as wide as the
    // line over the first week.
    const int centre = image.width() / 2;
    int bottom = image.height() - 1;
    while (bottom > 0 && qGray(image.pixel(centre, bottom)) >= 235)
        --bottom;
    EXPECT_GE(inked(image, 0, bottom, 1, 0), (right - left) * 9 / 10)
        << "the last week's bottom line";
}

} // namespace
} // namespace fb::test
