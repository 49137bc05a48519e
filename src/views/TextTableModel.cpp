/*
 * Each cell's text comes from the subclass's text() and serves as both display text and tooltip.
 * The titles serve as the horizontal header labels.
 */
#include "views/TextTableModel.h"

#include <utility>

TextTableModel::TextTableModel(QStringList titles, QObject* parent)
    : QAbstractTableModel(parent), m_titles(std::move(titles))
{
}

int TextTableModel::columnCount(const QModelIndex& parent) const
{
    // Only the root has columns, so the table stays flat.
    return parent.isValid() ? 0 : static_cast<int>(m_titles.size());
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    const QString value = text(index.row(), index.column());
    // An empty cell gets no tooltip at all, rather than an empty one.
    if (role == Qt::ToolTipRole && value.isEmpty())
        return QVariant();
    return value;
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= m_titles.size())
        return QVariant();
    return m_titles[section];
}

QString TextTableModel::CellText(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
