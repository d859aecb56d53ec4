// The rows of the find window's result list.
#include "found_model.h"

#include "i18n/language.h"

namespace fb {
namespace {
// Passes the byte count, so the whole of the UTF-8 text converts rather than stopping at a NUL
// byte.
QString fromUtf8(const std::string &text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

// A reset, not a row-by-row insert: attached views drop every old row and then ask only for the
// rows they show.
void FoundModel::setFound(FoundReminders reminders) {
    beginResetModel();
    found_ = std::move(reminders);
    endResetModel();
}

// Yearly reminders show day and month with no year. Every other reminder goes through captionDate,
// so its form follows the default locale.
QString FoundModel::DateText(const FoundReminder &r) {
    if (r.yearly)
        return tr("%1/%2 every year").arg(r.day).arg(r.month);
    return captionDate({r.day, r.month, r.year});
}

int FoundModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(found_.size());
}

int FoundModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FoundModel::data(const QModelIndex &index, int role) const {
    // The row check keeps found_ from being indexed with a row that no longer exists after a
    // reset.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const FoundReminder &r = found_[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case DateColumn:
        return DateText(r);
    case TimeColumn:
        return fromUtf8(r.time);
    case TextColumn:
        return fromUtf8(r.text);
    default:
        return {};
    }
}

QVariant FoundModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    switch (section) {
    case DateColumn:
        return tr("Date");
    case TimeColumn:
        return tr("Time");
    case TextColumn:
        return tr("Reminder");
    default:
        return {};
    }
}

} // namespace fb
