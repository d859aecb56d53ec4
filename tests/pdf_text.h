// What poppler's pdftotext and pdfinfo read from a PDF file: its words with their places,
// and its pages.
#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace fb::test {

struct PdfWord {
    QString text;
    QRectF box; // in points from the page's top left corner
};

// The words of every page, in pdftotext's reading order.
std::vector<PdfWord> pdfWords(const QString &pdf);
// The words a page's text runs into, lines joined by a newline.
QString pdfText(const QString &pdf);

struct PdfInfo {
    int pages = 0;
    QSizeF pageSize; // points
};
PdfInfo pdfInfo(const QString &pdf);

// The printed day whose cell holds `word`: the day number nearest above and to the left of
// it, or 0 when none is.
int dayOfWord(const std::vector<PdfWord> &words, const PdfWord &word);

} // namespace fb::test
