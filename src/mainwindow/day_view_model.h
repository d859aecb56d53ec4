// The day view's entries, one model behind both of its lists: times and texts.
#pragma once

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

// One row per listed entry; column 0 holds its time, column 1 its text. A day file's entries
// are kept as their bytes and made into strings only when a list asks, which it does for the
// rows on screen: a day of ten thousand entries fills in the time of a few copies.
// The text column of a repeating reminder carries its rule in words as tool tip; both columns
// carry the whole entry (time, text, rule) as accessible description, for a screen reader.
class DayViewModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { timeColumn = 0, textColumn = 1 };

    explicit DayViewModel(QObject *parent = nullptr);

    // A fill replaces every row at once: begin, append, end.
    void beginFill();
    void appendRecord(std::string_view time, std::string_view text);
    // An entry of the events folder; `rule` is its tool tip, empty when it does not repeat.
    void appendOccurrence(const QString &time, const QString &text, const QString &rule);
    // A repeating entry whose rule in words is worked out when first asked for: a day listing
    // a hundred series shows without a hundred calendars worked out.
    void appendOccurrence(const QString &time, const QString &text,
                          std::function<QString()> ruleInWords);
    void endFill();

    // The entry's time and text as listed (padding kept), and its rule in words.
    QString time(int row) const;
    QString text(int row) const;
    QString rule(int row) const;
    // The text with its time before it, trimmed of padding: what a tool tip shows.
    QString whole(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Row {
        std::uint32_t timeAt = 0;
        std::uint32_t timeSize = 0;
        std::uint32_t textAt = 0;
        std::uint32_t textSize = 0;
        // Index into occurrences_, or -1 for a day file's entry.
        std::int32_t occurrence = -1;
    };
    struct Occurrence {
        QString time;
        QString text;
        mutable std::function<QString()> ruleInWords;
        mutable QString rule;
    };

    QString bytesAt(std::uint32_t at, std::uint32_t size) const;

    std::string bytes_;
    std::vector<Row> rows_;
    std::vector<Occurrence> occurrences_;
};

// One column of the day view's model as a list of its own, for one list of the day view: a
// list that shows a column of a wider model is read out by screen readers as every column.
class DayViewColumn final : public QAbstractListModel {
    Q_OBJECT
public:
    DayViewColumn(const DayViewModel &entries, DayViewModel::Column column, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    const DayViewModel &entries_;
    DayViewModel::Column column_;
};

} // namespace fb
