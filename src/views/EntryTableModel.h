#pragma once
// The rows of the entry list: one per entry of the shown category, newest-greatest
// name on top. Rows point into the library; texts are converted only when asked for.
#include "views/TextTableModel.h"

#include <vector>

namespace kvl {
struct Category;
struct FileEntry;
}

class EntryTableModel : public TextTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn, AuthorColumn, DescriptionColumn, LocationColumn, ColumnCount };

    explicit EntryTableModel(QObject* parent = nullptr);

    // Rows are the category's entries from tail to head (the newest-greatest name on top).
    // Null: no rows. Keeps only pointers (no copies of the texts).
    void ShowCategory(kvl::Category* category);
    kvl::Category* category() const;

    // The row's text in column 0 Name, 1 Author, 2 Discreption, 3 Location; empty for a
    // row that does not exist.
    QString text(int row, int column) const override;

    // The entry shown in a row; null for a row that does not exist.
    kvl::FileEntry* entry(int row) const;
    // The row showing `entry`, or -1.
    int RowOf(const kvl::FileEntry* entry) const;

    // After an entry's fields were changed in place.
    void RefreshRow(int row);
    // A row for an entry just added to the shown category, in its place.
    void InsertEntry(kvl::FileEntry* entry);

    // Rows for entries just added to the shown category, all at once.
    void InsertEntries(const std::vector<kvl::FileEntry*>& entries);
    // Takes away the rows of entries about to leave the shown category.
    void RemoveEntries(const std::vector<kvl::FileEntry*>& entries);

    // Takes the row away. `destroyed` is the entry the caller is about to destroy (found
    // by the row's location and name, so it may sit in another row when a category holds
    // two entries alike): a row still pointing to it takes over the removed row's entry,
    // which has the same name and location, so that no row keeps a dangling pointer.
    void RemoveRow(int row, const kvl::FileEntry* destroyed);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Rows can be dragged (the list makes the data).
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    kvl::Category* m_category = nullptr;
    std::vector<kvl::FileEntry*> m_rows;
};
