#pragma once
// The rows of the Find pane: one per entry found, with its category. Rows point into
// the library; texts are converted only when asked for.
#include "model/EntryFinder.h"

#include "views/TextTableModel.h"

#include <functional>
#include <vector>

class FindResultsModel : public TextTableModel {
    Q_OBJECT
public:
    enum Column { CategoryColumn, NameColumn, AuthorColumn, LocationColumn, ColumnCount };

    explicit FindResultsModel(QObject* parent = nullptr);

    void SetResults(std::vector<kvl::FoundEntry> results);
    const std::vector<kvl::FoundEntry>& Results() const { return m_rows; }
    // The entry found in a row; null members for a row that does not exist.
    kvl::FoundEntry Found(int row) const;
    int RowOf(const kvl::FileEntry* entry) const;

    // Takes away the rows that `doomed` picks, run by run, so that the view keeps
    // the selection and the scroll position of the others.
    void RemoveRowsWhere(const std::function<bool(const kvl::FoundEntry&)>& doomed);
    // After a text of the rows' category or entry changed.
    void RefreshRowsWhere(const std::function<bool(const kvl::FoundEntry&)>& changed);

    QString text(int row, int column) const override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

private:
    std::vector<kvl::FoundEntry> m_rows;
};
