#pragma once
// Offers the folders where a search found the files of missing entries: one row
// an entry, its old folder and the new one (a choice where the file was found in
// several places, in a list made only for the row being edited). Choosing for one
// entry carries over to the entries that shared its folder, where their files are in
// the corresponding place.
#include "model/Relink.h"

#include <QDialog>

#include <utility>
#include <vector>

class QTreeView;
class RelinkTableModel;

class RelinkDialog : public QDialog {
    Q_OBJECT
public:
    RelinkDialog(kvl::RelinkProposal proposal, const QString& folder, bool complete,
                 QWidget* parent = nullptr);

    // The rows ticked when the dialog was accepted: (row, new folder).
    std::vector<std::pair<std::size_t, kvl::Text>> Relinks() const;
    const kvl::RelinkProposal& Choices() const;
    QTreeView* Rows() const { return m_rows; }

private:
    RelinkTableModel* m_model;
    QTreeView* m_rows;
};
