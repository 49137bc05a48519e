/*
 * Keeps pointers to the shown category's entries in reverse list order, and gives TextTableModel
 * the text of each column. ShowCategory resets all rows at once. InsertEntry and RemoveRow each
 * change one row with the matching insert or remove signals. InsertEntry falls back to a full
 * reset when the rows no longer match the list.
 */
#include "views/EntryTableModel.h"

#include "model/Library.h"

#include <algorithm>

namespace {

const kvl::StoredText& Field(const kvl::FileEntry& entry, int column)
{
    // Column 3, and any other value, gives the location; text() has already turned away columns
    // outside 0 to ColumnCount-1.
    switch (column) {
    case EntryTableModel::NameColumn: return entry.name;
    case EntryTableModel::AuthorColumn: return entry.artist;
    case EntryTableModel::DescriptionColumn: return entry.description;
    default: return entry.location;
    }
}

} // namespace

EntryTableModel::EntryTableModel(QObject* parent)
    : TextTableModel({tr("Name"), tr("Author"),
                      //: The column of the entries' descriptions (spelt so in English).
                      tr("Discreption"), tr("Location")},
                     parent)
{
}

void EntryTableModel::ShowCategory(kvl::Category* category)
{
    beginResetModel();
    m_category = category;
    m_rows.clear();
    if (category) {
        // Walking back from the tail puts the list's last entry in row 0.
        for (kvl::FileEntry* entry = category->entries.tail; entry; entry = entry->prev)
            m_rows.push_back(entry);
    }
    endResetModel();
}

kvl::Category* EntryTableModel::category() const
{
    return m_category;
}

kvl::FileEntry* EntryTableModel::entry(int row) const
{
    // Out-of-range rows give null, which text, RefreshRow and RemoveRow use as their check.
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return nullptr;
    return m_rows[static_cast<std::size_t>(row)];
}

int EntryTableModel::RowOf(const kvl::FileEntry* entry) const
{
    if (!entry)
        return -1;
    // A linear search, so each call costs one pass over the rows.
    const auto found = std::find(m_rows.begin(), m_rows.end(), entry);
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

QString EntryTableModel::text(int row, int column) const
{
    const kvl::FileEntry* shown = entry(row);
    if (!shown || column < 0 || column >= ColumnCount)
        return QString();
    return CellText(Field(*shown, column));
}

void EntryTableModel::RefreshRow(int row)
{
    if (entry(row))
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void EntryTableModel::InsertEntry(kvl::FileEntry* entry)
{
    // Rows run from the tail: the entry goes just below the one after it in the list.
    const int next = entry->next ? RowOf(entry->next) : -1;
    // For example, list A, B, C is shown as rows C, B, A. A new D between B and C has next C at
    // row 0, so it goes to row 1. A new tail has no next, so next is -1 and it goes to row 0.
    if (entry->next && next < 0) {
        ShowCategory(m_category);  // rows not in step with the list: take them anew
        return;
    }
    const int row = next + 1;
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(m_rows.begin() + row, entry);
    endInsertRows();
}

void EntryTableModel::RemoveRow(int row, const kvl::FileEntry* destroyed)
{
    if (!entry(row))
        return;
    const auto removed = m_rows.begin() + row;
    // For example, rows 2 and 5 show alike entries and the caller removes row 2 but destroys row
    // 5's entry. Row 5 then takes row 2's entry before row 2 goes.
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
    // A flat table: only the invalid root index has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}
