#pragma once
// The entries of a tank's log as a table, newest first: when (local time),
// the kind, what (the quantity, the chemical, the new water), the value in
// the units the window shows, and the note.

#include <QAbstractTableModel>
#include <vector>

#include "core/TankLog.h"
#include "core/Units.h"

class LogTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { When, Kind, What, Value, Note, ColumnCount };

    explicit LogTableModel(QObject *parent = nullptr);

    // `entries` oldest first, as the store keeps them.
    void setEntries(const std::vector<TankLog::Entry> *entries, const UnitChoice &units);
    // The entry a row shows; null outside the table.
    const TankLog::Entry *entryAt(int row) const;
    int rowOf(std::int64_t id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const std::vector<TankLog::Entry> *m_entries = nullptr;
    UnitChoice m_units;
};
