#include "views/EntryTableModel.h"

#include "model/Library.h"

#include <algorithm>

namespace {

const kvl::Text& Field(const kvl::FileEntry& entry, int column)
{
    switch (column) {
    case EntryTableModel::NameColumn: return entry.name;
    case EntryTableModel::AuthorColumn: return entry.artist;
    case EntryTableModel::DescriptionColumn: return entry.description;
    default: return entry.location;
    }
}

} // namespace

EntryTableModel::EntryTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void EntryTableModel::ShowCategory(kvl::Category* category)
{
    beginResetModel();
    m_category = category;
    m_rows.clear();
    if (category) {
        for (kvl::FileEntry* entry = category->entries.tail; entry; entry = entry->prev)
            m_rows.push_back(entry);
    }
    endResetModel();
}

kvl::Category* EntryTableModel::category() const
{
    return m_category;
}

const kvl::FileEntry* EntryTableModel::entryAt(int row) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return nullptr;
    return m_rows[static_cast<std::size_t>(row)];
}

QString EntryTableModel::text(int row, int column) const
{
    const kvl::FileEntry* entry = entryAt(row);
    if (!entry || column < 0 || column >= ColumnCount)
        return QString();
    return QString::fromStdU16String(Field(*entry, column));
}

void EntryTableModel::RefreshRow(int row)
{
    if (entryAt(row))
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void EntryTableModel::RemoveRow(int row, const kvl::FileEntry* destroyed)
{
    if (!entryAt(row))
        return;
    const auto removed = m_rows.begin() + row;
    if (destroyed && *removed != destroyed) {
        const auto holder = std::find(m_rows.begin(), m_rows.end(), destroyed);
        if (holder != m_rows.end()) {
            *holder = *removed;
            RefreshRow(static_cast<int>(holder - m_rows.begin()));
        }
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(removed);
    endRemoveRows();
}

int EntryTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int EntryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EntryTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    const QString value = text(index.row(), index.column());
    if (role == Qt::ToolTipRole && value.isEmpty())
        return QVariant();
    return value;
}

QVariant EntryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case NameColumn: return QStringLiteral("Name");
    case AuthorColumn: return QStringLiteral("Author");
    case DescriptionColumn: return QStringLiteral("Discreption");
    case LocationColumn: return QStringLiteral("Location");
    default: return QVariant();
    }
}
