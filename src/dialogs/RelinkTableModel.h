#pragma once
// The rows of the relink dialog over a proposal, made as they are shown: one row an
// entry, its old folder and the new one. A new folder chosen carries over to the
// entries that shared the old one, where their files are in the corresponding place.
#include "model/Relink.h"

#include <QAbstractTableModel>

#include <utility>
#include <vector>

class RelinkTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { EntryColumn, OldColumn, NewColumn, ColumnCount };

    explicit RelinkTableModel(kvl::RelinkProposal proposal, QObject* parent = nullptr);

    const kvl::RelinkProposal& Proposal() const { return m_proposal; }
    // The rows ticked: (row, new folder).
    std::vector<std::pair<std::size_t, kvl::Text>> Relinks() const;
    // What the new folder column says of an entry found in `count` places, none chosen.
    static QString PlacesText(std::size_t count);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The tick of the entry column; in the new folder column, the index of the candidate chosen.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    kvl::RelinkProposal m_proposal;
    std::vector<bool> m_ticked;
};
