#pragma once
// Offers the folders where a search found the files of missing entries: one row
// an entry, its old folder and the new one (a choice where the file was found in
// several places). Choosing for one entry carries over to the entries that shared
// its folder, where their files are in the corresponding place.
#include "model/Relink.h"

#include <QDialog>

#include <utility>
#include <vector>

class QTreeWidget;

class RelinkDialog : public QDialog {
    Q_OBJECT
public:
    RelinkDialog(std::vector<kvl::RelinkChoice> choices, const QString& folder, bool complete,
                 QWidget* parent = nullptr);

    // The rows ticked when the dialog was accepted: (row, new folder).
    std::vector<std::pair<std::size_t, kvl::Text>> Relinks() const;
    const std::vector<kvl::RelinkChoice>& Choices() const { return m_choices; }
    // Chooses candidate `candidate` for row `row`, as picking it in the row does.
    void Choose(std::size_t row, int candidate);

private:
    void FillRow(std::size_t row);

    std::vector<kvl::RelinkChoice> m_choices;
    QTreeWidget* m_rows;
};
