// Reading a PDF file back through poppler's command-line tools.
#include "pdf_text.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace fb::test {
namespace {

// Returns the program's standard output as UTF-8, or an empty string after recording a non-fatal
// failure when it cannot start within 60 seconds, has not finished within 60 seconds, or exits
// non-zero; callers then parse the empty text and find nothing.
QString run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(60000)) {
        // The name of what to install, as the shell checks give it (tests/need.bash).
        ADD_FAILURE() << "missing " << program.toStdString()
                      << ": Debian package poppler-utils; install it with: "
                         "scripts/install-deps.sh test";
        return {};
    }
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

std::vector<PdfWord> pdfWords(const QString &pdf) {
    // With -bbox and "-" as output, pdftotext writes markup to standard output whose word elements
    // carry xMin, yMin, xMax and yMax attributes; all other elements are skipped.
    QXmlStreamReader xml(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    std::vector<PdfWord> words;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("word"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QPointF topLeft(a.value(QLatin1String("xMin")).toDouble(),
                              a.value(QLatin1String("yMin")).toDouble());
        const QPointF bottomRight(a.value(QLatin1String("xMax")).toDouble(),
                                  a.value(QLatin1String("yMax")).toDouble());
        // readElementText reads through the word's end tag, leaving the reader ready for the next
        // element.
        words.push_back({xml.readElementText(), QRectF(topLeft, bottomRight)});
    }
    return words;
}

QString pdfText(const QString &pdf) {
    return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
}

PdfInfo pdfInfo(const QString &pdf) {
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // Fields whose line is not found keep their defaults: 0 pages and an empty page size.
    PdfInfo result;
    // MultilineOption makes ^ and $ match at each line of pdfinfo's output rather than only at its
    // ends.
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(info);
    if (pages.hasMatch())
        result.pages = pages.captured(1).toInt();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                           QRegularExpression::MultilineOption)
            .match(info);
    if (size.hasMatch())
        result.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return result;
}

// Candidates are whole numbers from 1 to 31, other than `word` itself, compared by address so
// `word` must be an element of `words`, whose top left corner is no more than a point right of or
// below the word's. Rows within a point count as one; the lowest row wins, then the rightmost in
// it. E.g. 7 at (10,100) and 8 at (60,100) with the word at (65,120): both qualify, share a row,
// and 8 is further right, so 8 is returned.
int dayOfWord(const std::vector<PdfWord> &words, const PdfWord &word) {
    int day = 0;
    QPointF corner;
    for (const PdfWord &number : words) {
        bool isNumber = false;
        const int value = number.text.toInt(&isNumber);
        if (!isNumber || value < 1 || value > 31 || &number == &word)
            continue;
        const QPointF at = number.box.topLeft();
        if (at.x() > word.box.left() + 1 || at.y() > word.box.top() + 1)
            continue;
        // The nearest corner above and to the left: the lowest row, then the rightmost column.
        if (day == 0 || at.y() > corner.y() + 1 ||
            (std::abs(at.y() - corner.y()) <= 1 && at.x() > corner.x())) {
            day = value;
            corner = at;
        }
    }
    return day;
}

} // namespace fb::test
