/*
 * Exercises EntryTableModel over categories filled by a helper that heap-allocates each FileEntry
 * and inserts it sorted into the category's entry list. Each test hands a category to ShowCategory
 * and reads cells back through text() or data(). Together they check row order, the four columns
 * and their headers, tooltips, reads outside the table, RefreshRow's dataChanged signal, and how
 * RemoveRow picks the row it drops.
 */
#include "views/EntryTableModel.h"

#include "model/Library.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Fields left out default to empty strings, so a test sets only the columns it checks. The
// returned pointer lets a test change the entry after insertion.
kvl::FileEntry* AddEntry(kvl::Category& category, const char16_t* name, const char16_t* artist = u"",
                         const char16_t* description = u"", const char16_t* location = u"")
{
    auto* entry = new kvl::FileEntry;
    entry->name = name;
    entry->artist = artist;
    entry->description = description;
    entry->location = location;
    category.entries.InsertSorted(entry);
    return entry;
}

// Reads one column top to bottom through data() with the default role, which is what a view would
// display, rather than through text().
QStringList Column(const EntryTableModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.data(model.index(row, column)).toString();
    return texts;
}

TEST(EntryTableModel, ShowsEntriesFromTailToHeadInFourColumns)
{
    kvl::Category category;
    AddEntry(category, u"b", u"Bea", u"second", u"C:\\B");
    AddEntry(category, u"c", u"Cy", u"third", u"C:\\C");
    AddEntry(category, u"a", u"Al", u"first", u"https://a.example");
    EntryTableModel model;
    model.ShowCategory(&category);

    EXPECT_EQ(model.category(), &category);
    EXPECT_EQ(model.columnCount(), 4);
    // Inserted as b, c, a, the rows come out c, b, a: reverse name order, so row 0 holds the tail
    // of the sorted list.
    EXPECT_EQ(Column(model, 0), QStringList({"c", "b", "a"}));
    EXPECT_EQ(Column(model, 1), QStringList({"Cy", "Bea", "Al"}));
    EXPECT_EQ(Column(model, 2), QStringList({"third", "second", "first"}));
    EXPECT_EQ(Column(model, 3), QStringList({"C:\\C", "C:\\B", "https://a.example"}));
    EXPECT_EQ(model.text(2, 3), QStringLiteral("https://a.example"));
    // A cell's tooltip is its own text, here row 1's description.
    EXPECT_EQ(model.data(model.index(1, 2), Qt::ToolTipRole).toString(), QStringLiteral("second"));

    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headers, QStringList({"Name", "Author", "Discreption", "Location"}));
}

TEST(EntryTableModel, EmptyAndNullCategories)
{
    kvl::Category empty, full;
    AddEntry(full, u"x");
    EntryTableModel model;
    // A new model shows no category and has no rows.
    EXPECT_EQ(model.category(), nullptr);
    EXPECT_EQ(model.rowCount(), 0);

    model.ShowCategory(&full);
    // Switching from a category with an entry to an empty one, or to null below, must drop the old
    // row rather than keep showing it.
    model.ShowCategory(&empty);
    EXPECT_EQ(model.category(), &empty);
    EXPECT_EQ(model.rowCount(), 0);

    model.ShowCategory(&full);
    model.ShowCategory(nullptr);
    EXPECT_EQ(model.category(), nullptr);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(EntryTableModel, RowsOrColumnsThatDoNotExistReadEmpty)
{
    kvl::Category category;
    AddEntry(category, u"only", u"an author");
    EntryTableModel model;
    model.ShowCategory(&category);
    // Rows -1 and 1 lie outside the single row, and columns -1 and 4 lie outside the four columns.
    // Each must read as an empty string.
    for (const auto& [row, column] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 4}})
        EXPECT_TRUE(model.text(row, column).isEmpty()) << row << "," << column;
    // A filled cell's tooltip repeats its text, while an empty description yields an invalid
    // QVariant rather than an empty string.
    EXPECT_EQ(model.data(model.index(0, 1), Qt::ToolTipRole).toString(), QStringLiteral("an author"));
    EXPECT_FALSE(model.data(model.index(0, 2), Qt::ToolTipRole).isValid());  // nothing to tip
}

TEST(EntryTableModel, RefreshRowShowsFieldsChangedInPlace)
{
    kvl::Category category;
    AddEntry(category, u"a");
    kvl::FileEntry* b = AddEntry(category, u"b");
    EntryTableModel model;
    model.ShowCategory(&category);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    b->artist = u"new author";
    // Row 0 is b, the tail. Refreshing it emits one dataChanged spanning columns 0 to 3, and row
    // 5, past the end, emits nothing.
    model.RefreshRow(0);
    model.RefreshRow(5);

    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model.index(0, 0));
    EXPECT_EQ(changed[0][1].toModelIndex(), model.index(0, 3));
    EXPECT_EQ(model.text(0, 1), QStringLiteral("new author"));
}

TEST(EntryTableModel, RemovingARowNeverLeavesAPointerToTheDestroyedEntry)
{
    // Two entries alike in name and location: the lookup by the top row's texts finds
    // the one shown in the other row.
    kvl::Category category;
    kvl::FileEntry* first = AddEntry(category, u"same", u"first", u"", u"C:\\D");
    kvl::FileEntry* second = AddEntry(category, u"same", u"second", u"", u"C:\\D");
    AddEntry(category, u"z");
    EntryTableModel model;
    model.ShowCategory(&category);
    const kvl::FileEntry* found = category.entries.FindByLocationAndName(u"C:\\D", u"same");
    // Row 0 is z, so the two same entries sit in rows 1 and 2. Their author tells which of the two
    // rows holds the found entry.
    const int foundRow = model.text(1, 1) == QString::fromStdU16String(found->artist) ? 1 : 2;
    const QString survivor = QString::fromStdU16String((found == first ? second : first)->artist);

    // The other row's number goes in with the found entry's pointer. The remaining same row must
    // then show the survivor's author, so the model removes the row holding that pointer, not the
    // numbered one.
    model.RemoveRow(3 - foundRow, found);  // the other row of the two
    category.entries.RemoveByLocationAndName(u"C:\\D", u"same");

    EXPECT_EQ(Column(model, 0), QStringList({"z", "same"}));
    EXPECT_EQ(model.text(1, 1), survivor);

    model.RemoveRow(7, nullptr);  // no such row: nothing happens
    EXPECT_EQ(model.rowCount(), 2);
}

} // namespace
