/*
 * Holds the Find pane's rows as a vector of found entries and serves their cell texts to the table
 * view through TextTableModel. SetResults swaps in a whole new list with a model reset.
 * RemoveRowsWhere and RefreshRowsWhere signal only contiguous runs of rows, so the view can keep
 * its state. Found and RowOf translate between row numbers and entries.
 */
#include "views/FindResultsModel.h"

#include <algorithm>

FindResultsModel::FindResultsModel(QObject* parent)
    : TextTableModel({tr("Category"), tr("Name"), tr("Author"), tr("Location")}, parent)
{
}

void FindResultsModel::SetResults(std::vector<kvl::FoundEntry> results)
{
    beginResetModel();
    m_rows = std::move(results);
    endResetModel();
}

kvl::FoundEntry FindResultsModel::Found(int row) const
{
    // A negative or past-the-end row gives a pair of nulls, which text() turns into an empty cell.
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return {nullptr, nullptr};
    return m_rows[static_cast<std::size_t>(row)];
}

int FindResultsModel::RowOf(const kvl::FileEntry* entry) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [entry](const kvl::FoundEntry& one) { return one.entry == entry; });
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

void FindResultsModel::RemoveRowsWhere(const std::function<bool(const kvl::FoundEntry&)>& doomed)
{
    // From the end, so that the rows still to be looked at keep their numbers.
    for (int end = rowCount(); end > 0;) {
        // Example: in rows a b c d e with b, c and e doomed, e goes alone as row 4 and d stays.
        // Then b and c go together as rows 1 to 2, so two removals are signalled rather than
        // three.
        if (!doomed(m_rows[std::size_t(end - 1)])) {
            --end;
            continue;
        }
        int begin = end - 1;
        while (begin > 0 && doomed(m_rows[std::size_t(begin - 1)]))
            --begin;
        beginRemoveRows(QModelIndex(), begin, end - 1);
        m_rows.erase(m_rows.begin() + begin, m_rows.begin() + end);
        endRemoveRows();
        end = begin;
    }
}

void FindResultsModel::RefreshRowsWhere(const std::function<bool(const kvl::FoundEntry&)>& changed)
{
    for (int begin = 0; begin < rowCount();) {
        int end = begin;
        while (end < rowCount() && changed(m_rows[std::size_t(end)]))
            ++end;
        if (end > begin)
            emit dataChanged(index(begin, 0), index(end - 1, ColumnCount - 1));
        // Row end was tested and is unchanged, or lies past the last row, so the scan resumes
        // after it. For changed flags T T F T the runs are rows 0–1 and 3–3.
        begin = end + 1;
    }
}

QString FindResultsModel::text(int row, int column) const
{
    const kvl::FoundEntry found = Found(row);
    if (!found.entry)
        return QString();
    switch (column) {
    case CategoryColumn: return CellText(found.category->name);
    case NameColumn: return CellText(found.entry->name);
    case AuthorColumn: return CellText(found.entry->artist);
    case LocationColumn: return CellText(found.entry->location);
    default: return QString();
    }
}

int FindResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}
