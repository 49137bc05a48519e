/*
 * Presents a relink proposal as three columns and keeps beside it one tick per row. The entry
 * column carries the tick and the new folder column the chosen candidate. setData hands a choice
 * to the proposal's Choose, which may change further rows, and it ticks every row that Choose
 * changed. Relinks then gives the ticked rows that have a chosen candidate.
 */
#include "dialogs/RelinkTableModel.h"

#include <QDir>

#include <algorithm>

namespace {

QString NativeFolder(const kvl::Text& folder)
{
    return QDir::toNativeSeparators(QString::fromStdU16String(folder));
}

} // namespace

RelinkTableModel::RelinkTableModel(kvl::RelinkProposal proposal, QObject* parent)
    : QAbstractTableModel(parent), m_proposal(std::move(proposal)), m_ticked(m_proposal.size())
{
    // Rows proposed with a chosen candidate start ticked, and the rest start unticked.
    for (std::size_t row = 0; row < m_proposal.size(); ++row)
        m_ticked[row] = m_proposal[row].chosen >= 0;
}

std::vector<std::pair<std::size_t, kvl::Text>> RelinkTableModel::Relinks() const
{
    std::vector<std::pair<std::size_t, kvl::Text>> relinks;
    for (std::size_t row = 0; row < m_proposal.size(); ++row) {
        const kvl::RelinkChoice& choice = m_proposal[row];
        // A ticked row without a chosen candidate is left out: with chosen values 2 and -1 for
        // rows 0 and 1, both ticked, only row 0 is returned.
        if (choice.chosen >= 0 && m_ticked[row])
            relinks.emplace_back(row, choice.Candidate(choice.chosen));
    }
    return relinks;
}

QString RelinkTableModel::PlacesText(std::size_t count)
{
    return tr("found in %n places", nullptr, static_cast<int>(count));
}

int RelinkTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_proposal.size());
}

int RelinkTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RelinkTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const kvl::RelinkChoice& choice = m_proposal[row];
    // Only entries with candidates get a check box; rows whose files were not found show none.
    if (role == Qt::CheckStateRole && index.column() == EntryColumn && choice.CandidateCount() > 0)
        return m_ticked[row] ? Qt::Checked : Qt::Unchecked;
    // The delegate reads this to set the combo box's current item, and -1 leaves the box on its
    // placeholder.
    if (role == Qt::EditRole && index.column() == NewColumn)
        return choice.chosen;
    // The tool tip repeats the display text, so a folder cut off by the column width can still be
    // read in full.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case EntryColumn:
        return QString::fromStdU16String(choice.name);
    case OldColumn:
        return NativeFolder(choice.oldLocation);
    case NewColumn:
        if (choice.chosen >= 0)
            return NativeFolder(choice.Candidate(choice.chosen));
        if (choice.CandidateCount() == 0)
            return tr("not found");
        return PlacesText(choice.CandidateCount());
    }
    return {};
}

QVariant RelinkTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case EntryColumn:
        return tr("Entry");
    case OldColumn:
        return tr("Old folder");
    case NewColumn:
        return tr("New folder");
    }
    return {};
}

Qt::ItemFlags RelinkTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const kvl::RelinkChoice& choice = m_proposal[static_cast<std::size_t>(index.row())];
    // Rows with no candidate can be neither selected nor edited, and their tick cannot be toggled.
    if (choice.CandidateCount() == 0)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == EntryColumn)
        flags |= Qt::ItemIsUserCheckable;
    // A single candidate leaves nothing to pick between, so only rows found in two or more places
    // open the combo box.
    if (index.column() == NewColumn && choice.CandidateCount() > 1)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool RelinkTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Checking flags first refuses every change to a row whose files were not found.
    if (!index.isValid() || !(flags(index) & Qt::ItemIsEnabled))
        return false;
    const auto row = static_cast<std::size_t>(index.row());
    if (index.column() == EntryColumn && role == Qt::CheckStateRole) {
        m_ticked[row] = value.value<Qt::CheckState>() == Qt::Checked;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
    if (index.column() != NewColumn || role != Qt::EditRole)
        return false;
    const std::vector<std::size_t> changed = m_proposal.Choose(row, value.toInt());
    // An empty list means Choose changed no row, so no signal is sent.
    if (changed.empty())
        return false;
    for (std::size_t other : changed)
        m_ticked[other] = true;
    // The changed rows need not be adjacent, so one signal spans from the lowest to the highest of
    // them across all columns: changed rows 7, 2 and 5 give rows 2 to 7.
    const auto [first, last] = std::minmax_element(changed.begin(), changed.end());
    emit dataChanged(this->index(static_cast<int>(*first), 0), this->index(static_cast<int>(*last), NewColumn));
    return true;
}
