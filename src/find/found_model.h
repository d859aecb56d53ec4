// The rows of the find window's result list, made from the found reminders only as shown.
#pragma once

#include "find_worker.h"

#include <QAbstractTableModel>

namespace fb {

// Date, time and text of each found reminder. Taking a new answer costs nothing per row:
// a view asks only for the rows it shows, so thousands of results never hold up typing.
class FoundModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DateColumn, TimeColumn, TextColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setFound(FoundReminders reminders);
    const FoundReminders &found() const { return found_; }

    // How a result's date reads: 14/9/2009, or 25/12 every year.
    static QString DateText(const FoundReminder &reminder);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    FoundReminders found_;
};

} // namespace fb
