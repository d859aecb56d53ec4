// The day view's model: rows of time and text, strings made as the lists ask.
#include "day_view_model.h"

namespace fb {

DayViewModel::DayViewModel(QObject *parent) : QAbstractTableModel(parent) {}

void DayViewModel::beginFill() {
    // Views see no rows between this and endFill, so rows_ and its offsets may be rebuilt freely.
    beginResetModel();
    bytes_.clear();
    rows_.clear();
    occurrences_.clear();
}

void DayViewModel::appendRecord(std::string_view time, std::string_view text) {
    Row row;
    // A record keeps offsets into bytes_ rather than strings. For example, "09:00" then "Lunch"
    // into an empty bytes_ give timeAt 0, timeSize 5, textAt 5, textSize 5.
    row.timeAt = static_cast<std::uint32_t>(bytes_.size());
    row.timeSize = static_cast<std::uint32_t>(time.size());
    bytes_.append(time);
    row.textAt = static_cast<std::uint32_t>(bytes_.size());
    row.textSize = static_cast<std::uint32_t>(text.size());
    bytes_.append(text);
    rows_.push_back(row);
}

void DayViewModel::appendOccurrence(const QString &time, const QString &text, const QString &rule) {
    Row row;
    // An occurrence row keeps its strings in occurrences_; its byte offsets stay 0 and are never
    // read.
    row.occurrence = static_cast<std::int32_t>(occurrences_.size());
    occurrences_.push_back({time, text, {}, rule});
    rows_.push_back(row);
}

void DayViewModel::appendOccurrence(const QString &time, const QString &text,
                                    std::function<QString()> ruleInWords) {
    Row row;
    row.occurrence = static_cast<std::int32_t>(occurrences_.size());
    // rule stays empty until rule() first runs ruleInWords.
    occurrences_.push_back({time, text, std::move(ruleInWords), QString()});
    rows_.push_back(row);
}

void DayViewModel::endFill() {
    endResetModel();
}

QString DayViewModel::bytesAt(std::uint32_t at, std::uint32_t size) const {
    // Decoded from UTF-8 on every call and not kept, so only rows a list asks for are made into
    // strings.
    return QString::fromUtf8(bytes_.data() + at, static_cast<qsizetype>(size));
}

QString DayViewModel::time(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return {};
    const Row &r = rows_[static_cast<std::size_t>(row)];
    return r.occurrence >= 0 ? occurrences_[static_cast<std::size_t>(r.occurrence)].time
                             : bytesAt(r.timeAt, r.timeSize);
}

QString DayViewModel::text(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return {};
    const Row &r = rows_[static_cast<std::size_t>(row)];
    return r.occurrence >= 0 ? occurrences_[static_cast<std::size_t>(r.occurrence)].text
                             : bytesAt(r.textAt, r.textSize);
}

QString DayViewModel::rule(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return {};
    const Row &r = rows_[static_cast<std::size_t>(row)];
    if (r.occurrence < 0)
        return {};
    const Occurrence &o = occurrences_[static_cast<std::size_t>(r.occurrence)];
    // The first ask runs the function, keeps its words and drops it, so later asks return the kept
    // words; both members are mutable so this const method may do it. Words that come out empty
    // are kept too, and give no tool tip.
    if (o.ruleInWords) {
        o.rule = o.ruleInWords();
        o.ruleInWords = nullptr;
    }
    return o.rule;
}

QString DayViewModel::whole(int row) const {
    const QString shownTime = time(row).trimmed();
    const QString shownText = text(row).trimmed();
    // For example, a time of "  09:00 " and a text of "Lunch" give "09:00  Lunch". An empty time
    // gives just the text.
    return shownTime.isEmpty() ? shownText : shownTime + QStringLiteral("  ") + shownText;
}

int DayViewModel::rowCount(const QModelIndex &parent) const {
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DayViewModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant DayViewModel::data(const QModelIndex &index, int role) const {
    // A row at or past the end, as from an index left over from before a fill, gets nothing.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        // Column 0 gives the time, and any other column gives the text.
        return index.column() == timeColumn ? time(row) : text(row);
    case Qt::ToolTipRole:
        if (index.column() == textColumn)
            if (const QString words = rule(row); !words.isEmpty())
                return words;
        return {};
    case Qt::AccessibleDescriptionRole: {
        // What a screen reader speaks of the entry it comes to, asked only then.
        QString described = whole(row);
        if (const QString words = rule(row); !words.isEmpty())
            described += QStringLiteral(". ") + words;
        return described;
    }
    default:
        return {};
    }
}

Qt::ItemFlags DayViewModel::flags(const QModelIndex &index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

DayViewColumn::DayViewColumn(const DayViewModel &entries, DayViewModel::Column column,
                             QObject *parent)
    : QAbstractListModel(parent), entries_(entries), column_(column) {
    // The day view's model changes only by whole fills.
    connect(&entries, &QAbstractItemModel::modelAboutToBeReset, this,
            &DayViewColumn::beginResetModel);
    connect(&entries, &QAbstractItemModel::modelReset, this, &DayViewColumn::endResetModel);
}

int DayViewColumn::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : entries_.rowCount();
}

QVariant DayViewColumn::data(const QModelIndex &index, int role) const {
    // Maps a row of this list to the same row of the table, in this list's fixed column.
    return index.isValid() ? entries_.data(entries_.index(index.row(), column_), role) : QVariant();
}

Qt::ItemFlags DayViewColumn::flags(const QModelIndex &index) const {
    // An invalid index has row -1, so the table's index is invalid too and flags() gives no flags.
    return entries_.flags(entries_.index(index.row(), column_));
}

} // namespace fb
