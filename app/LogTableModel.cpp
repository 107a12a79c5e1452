#include "app/LogTableModel.h"

#include <QDateTime>
#include <QLocale>

#include "app/LogText.h"

LogTableModel::LogTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void LogTableModel::setEntries(const std::vector<TankLog::Entry> *entries, const UnitChoice &units)
{
    beginResetModel();
    m_entries = entries;
    m_units = units;
    endResetModel();
}

const TankLog::Entry *LogTableModel::entryAt(int row) const
{
    if (!m_entries || row < 0 || row >= rowCount())
        return nullptr;
    return &(*m_entries)[m_entries->size() - 1 - static_cast<std::size_t>(row)];
}

int LogTableModel::rowOf(std::int64_t id) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (entryAt(row)->id == id)
            return row;
    }
    return -1;
}

int LogTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_entries ? 0 : static_cast<int>(m_entries->size());
}

int LogTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LogTableModel::data(const QModelIndex &index, int role) const
{
    const TankLog::Entry *entry = entryAt(index.row());
    if (!entry || (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::TextAlignmentRole))
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == Value ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    switch (index.column()) {
    case When:
        return QLocale().toString(QDateTime::fromSecsSinceEpoch(entry->time).toLocalTime(),
                                  QLocale::ShortFormat);
    case Kind:
        return LogText::kindName(entry->kind);
    case What:
        return LogText::whatText(*entry);
    case Value:
        return LogText::valueText(*entry, m_units);
    case Note:
        return QString::fromStdString(entry->note);
    default:
        return {};
    }
}

QVariant LogTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case When:
        return tr("When");
    case Kind:
        return tr("Entry");
    case What:
        return tr("What");
    case Value:
        return tr("Value");
    case Note:
        return tr("Note");
    default:
        return {};
    }
}
