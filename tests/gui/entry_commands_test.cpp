// The commands on single entries: the right-click menu of the list, editing authors
// and descriptions in the modeless dialogs, retitling them, deleting entries.
#include "ProgramFixture.h"

#include "doc/CKarvelloDoc.h"
#include "model/Library.h"
#include "model/LibraryFile.h"
#include "platform/FsPath.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"
#include "views/EntryTableModel.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Describes one of the two text edits so one test body can run on both: the menu command, a way to
// reach the list's own dialog, the object names of its field and caption label, the title suffix
// after the library name, the table column it fills, and a member pointer to the FileEntry string
// it writes (artist for authors).
struct EditKind {
    const char* name;
    const char* command;
    EntryTextDialog* (*dialog)(CKVLListView*);
    const char* editName;
    const char* captionName;
    QString caption;       // for the entry named b
    QString titleSuffix;
    int column;
    kvl::StoredText kvl::FileEntry::*field;
};

// The lambda returns the list's member dialog, so the test inspects the same instance the menu
// command opens.
const EditKind kAuthors = {
    "authors", "Entry.EditAuthors", [](CKVLListView* l) -> EntryTextDialog* { return &l->m_dlgAuthors; },
    "IDC_AUTHORS", "IDC_AUTHORS_CAPTION", "Authors of b", "-Editing authors",
    EntryTableModel::AuthorColumn, &kvl::FileEntry::artist};
const EditKind kDescription = {
    "description", "Entry.EditDescription",
    [](CKVLListView* l) -> EntryTextDialog* { return &l->m_dlgDescription; },
    "IDC_DESCRIPTION", "IDC_DESCRIPTION_CAPTION", "Description of b", "-Editing description",
    EntryTableModel::DescriptionColumn, &kvl::FileEntry::description};
// Run in this order by the edit test, so entry b carries the authors text before its description
// is edited.
const EditKind kEdits[] = {kAuthors, kDescription};

// Songs shows c, b, a from the top.
class EntryCommands : public ProgramTest {
protected:
    // Writes a library with Songs (a, b, c, all at /m) and Other (x at /o), starts the program on
    // it and selects Songs. The list is fetched only after that click, so it is the view showing
    // Songs.
    void SetUp() override
    {
        ProgramTest::SetUp();
        file = WriteLibrary("shelf.kvl", u"Shelf",
                            {{u"Songs", {{u"a", u"/m"}, {u"b", u"/m"}, {u"c", u"/m"}}},
                             {u"Other", {{u"x", u"/o"}}}});
        ASSERT_TRUE(Start({file}));
        ClickItem(CategoryItem("Songs"));
        list = List();
    }

    // Takes the centre of column 0 of the row in viewport coordinates, which is where mouse events
    // on the viewport are aimed.
    QPoint RowCenter(int row) const
    {
        return list->visualRect(list->GetRows()->index(row, 0)).center();
    }
    // Item views receive mouse input on their viewport, not on the view itself. Settle lets the
    // menu and any command it starts finish before the checks.
    void RightClick(QPoint point)
    {
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, point);
        Settle();
    }
    // Queues the answer the popup seam gives before the click opens the menu. With nothing queued,
    // the menu is dismissed.
    void Choose(int row, const QString& command)
    {
        seams.menuChoices.append(command);
        RightClick(RowCenter(row));
    }
    // Texts of one column, top row first.
    QStringList Column(int column) const { return ListColumn(list, column); }
    // "category/name: authors|description" of every entry of the library.
    QStringList Entries() const
    {
        // Reads the active document's library directly rather than the view, so hidden categories
        // count too, in library order. An entry with no authors and no description reads "Songs/a:
        // |".
        QStringList all;
        for (const kvl::Category* c = ActiveDocument()->m_library.categories.head; c; c = c->next) {
            for (const kvl::FileEntry* e = c->entries.head; e; e = e->next)
                all.append(QString::fromStdU16String(c->name + u"/" + e->name + u": " + e->artist
                                                     + u"|" + e->description));
        }
        return all;
    }
    // Selecting everything first makes the typed keys replace the text instead of adding to it.
    static void Type(EntryTextDialog* dialog, const char* editName, const QString& text)
    {
        QLineEdit* edit = dialog->findChild<QLineEdit*>(editName);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static void Press(EntryTextDialog* dialog, const char* button)
    {
        // The click is followed by Settle because the confirmation may be delivered only after the
        // click returns.
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        Settle();
    }

    QString file;
    CKVLListView* list = nullptr;
};

} // namespace

// Everything is selected first, so the right press must narrow the selection to the hit row.
// m_nHitItem records the row the menu acts on.
TEST_F(EntryCommands, RightPressSelectsTheHitRowAloneAndShowsTheMenuAtThePointer)
{
    list->selectAll();
    RightClick(RowCenter(1));
    ASSERT_EQ(list->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list->selectionModel()->selectedRows()[0].row(), 1);
    EXPECT_EQ(list->currentIndex().row(), 1);
    EXPECT_EQ(list->window()->focusWidget(), list);
    EXPECT_EQ(list->m_nHitItem, 1);
    ASSERT_EQ(seams.popups.size(), 1);
    const QList<QPair<QString, QString>> menu = {{"Entry.EditAuthors", "Edit authors"},
                                             {"Entry.EditDescription", "Edit Discreption"},
                                             {"Entry.Delete", "Delete"}};
    EXPECT_EQ(seams.popups[0].items, menu);
    EXPECT_EQ(seams.popups[0].globalPos, list->viewport()->mapToGlobal(RowCenter(1)));
    // Dismissed: nothing happens.
    EXPECT_FALSE(list->m_dlgAuthors.isVisible());
    EXPECT_FALSE(ActiveDocument()->IsModified());

    // A point three pixels above the viewport's bottom lies below the three rows. It hits nothing,
    // so the selection is cleared, the hit item becomes -1, and no second popup is recorded.
    RightClick(QPoint(RowCenter(2).x(), list->viewport()->height() - 3));
    EXPECT_TRUE(list->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(list->m_nHitItem, -1);
    EXPECT_EQ(seams.popups.size(), 1);
}

TEST_F(EntryCommands, ConfirmedEditsLandOnTheirRowAndEntryCancelledOnesOnlyMarkModified)
{
    const QString others = "Songs/c: |";
    for (const EditKind& kind : kEdits) {
        SCOPED_TRACE(kind.name);
        // Seeds b's field through the model. Showing Songs again rebuilds the rows so the list
        // shows "old". The flag is cleared afterwards so the next check sees what opening the
        // dialog does.
        ActiveDocument()->m_library.categories.FindByName(u"Songs")->entries
            .FindByLocationAndName(u"/m", u"b")->*kind.field = u"old";
        ClickItem(CategoryItem("Songs"));
        ActiveDocument()->SetModifiedFlag(false);
        EntryTextDialog* dialog = kind.dialog(list);

        Choose(1, kind.command);
        ASSERT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->findChild<QLabel*>(kind.captionName)->text(), kind.caption);
        EXPECT_EQ(dialog->findChild<QLineEdit*>(kind.editName)->text(), "old");
        EXPECT_EQ(dialog->windowTitle(), "Shelf" + kind.titleSuffix);
        // Opening the dialog by itself already marks the document modified.
        EXPECT_TRUE(ActiveDocument()->IsModified());
        Type(dialog, kind.editName, "dropped");
        Press(dialog, "IDCANCEL");
        EXPECT_FALSE(dialog->isVisible());
        // Row 1 is b, since the rows read c, b, a.
        EXPECT_EQ(Column(kind.column)[1], "old");
        EXPECT_TRUE(ActiveDocument()->IsModified());

        Choose(1, kind.command);
        Type(dialog, kind.editName, "a<b");
        // The user clicks another row before confirming.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCenter(0));
        Press(dialog, "IDOK");
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(Column(kind.column), QStringList({"", "a<b", ""}));
        // Showing the category again rebuilds every row from the library, so the text must have
        // reached the entry, not only the row.
        ClickItem(CategoryItem("Songs"));
        EXPECT_EQ(Column(kind.column), QStringList({"", "a<b", ""}));
    }
    // b holds "a<b" in both fields because the loop ran once for each kind, and "<" is stored as
    // typed.
    EXPECT_EQ(Entries(), QStringList({"Other/x: |", "Songs/a: |", "Songs/b: a<b|a<b", "Songs/c: |"}));
}

TEST_F(EntryCommands, BothDialogsOpenAtOnceEachApplyToItsOwnRow)
{
    // Row 0 is c and row 2 is a. The dialogs are confirmed in the opposite order to their opening,
    // and each still writes only its own entry.
    Choose(0, "Entry.EditAuthors");
    Choose(2, "Entry.EditDescription");
    ASSERT_TRUE(list->m_dlgAuthors.isVisible());
    ASSERT_TRUE(list->m_dlgDescription.isVisible());
    EXPECT_EQ(list->m_dlgAuthors.findChild<QLabel*>("IDC_AUTHORS_CAPTION")->text(), "Authors of c");
    Type(&list->m_dlgAuthors, "IDC_AUTHORS", "by c");
    Type(&list->m_dlgDescription, "IDC_DESCRIPTION", "about a");
    Press(&list->m_dlgDescription, "IDOK");
    Press(&list->m_dlgAuthors, "IDOK");
    EXPECT_EQ(Column(EntryTableModel::AuthorColumn), QStringList({"by c", "", ""}));
    EXPECT_EQ(Column(EntryTableModel::DescriptionColumn), QStringList({"", "", "about a"}));
    EXPECT_EQ(Entries(), QStringList({"Other/x: |", "Songs/a: |about a", "Songs/b: |", "Songs/c: by c|"}));
}

TEST_F(EntryCommands, ANewLibraryNameRetitlesTheDialogsThatHaveAWindow)
{
    Choose(1, "Entry.EditAuthors");
    // Cancelling still leaves the authors dialog with a window. The description dialog never got
    // one, so the rename leaves it at its default title.
    Press(&list->m_dlgAuthors, "IDCANCEL");
    ActiveDocument()->m_library.name = u"Renamed";
    list->OnLibraryNameChanged();
    Settle();
    EXPECT_EQ(list->m_dlgAuthors.windowTitle(), "Renamed-Editing authors");
    EXPECT_EQ(list->m_dlgDescription.windowTitle(), "Description");  // never shown
    Choose(1, "Entry.EditDescription");
    EXPECT_EQ(list->m_dlgDescription.windowTitle(), "Renamed-Editing description");
}

TEST_F(EntryCommands, DeleteRemovesRowAndEntryAtOnceWithoutAsking)
{
    // No message is shown, and the row and entry go in one step.
    Choose(1, "Entry.Delete");
    EXPECT_EQ(Column(EntryTableModel::NameColumn), QStringList({"c", "a"}));
    EXPECT_EQ(Entries(), QStringList({"Other/x: |", "Songs/a: |", "Songs/c: |"}));
    EXPECT_TRUE(ActiveDocument()->IsModified());
    EXPECT_TRUE(seams.messages.isEmpty());
}

TEST_F(EntryCommands, DeletedEntriesAndEditedTextsComeBackWithCtrlZ)
{
    // One edit followed by one deletion gives two undo steps. The first Ctrl+Z restores b while c
    // keeps its authors. The second undoes the edit and clears the modified flag, since the
    // document is back to its saved state.
    Choose(0, "Entry.EditAuthors");
    Type(&list->m_dlgAuthors, "IDC_AUTHORS", "by c");
    Press(&list->m_dlgAuthors, "IDOK");
    Choose(1, "Entry.Delete");
    EXPECT_EQ(Column(EntryTableModel::NameColumn), QStringList({"c", "a"}));

    // The keys reach the main window once the dialog has handed the focus back.
    list->window()->activateWindow();
    // The keys are sent only once the main window is active again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(list->window()));
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Column(EntryTableModel::NameColumn), QStringList({"c", "b", "a"}));
    EXPECT_EQ(Column(EntryTableModel::AuthorColumn), QStringList({"by c", "", ""}));
    EXPECT_TRUE(ActiveDocument()->IsModified());
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Column(EntryTableModel::AuthorColumn), QStringList({"", "", ""}));
    EXPECT_EQ(Entries(), QStringList({"Other/x: |", "Songs/a: |", "Songs/b: |", "Songs/c: |"}));
    EXPECT_FALSE(ActiveDocument()->IsModified());
    QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Column(EntryTableModel::AuthorColumn), QStringList({"by c", "", ""}));
}

TEST_F(EntryCommands, EditedTextsSurviveSavingAndReading)
{
    // The quotes in the library, category and entry names check that they survive the file format
    // along with "<" and a line break.
    const QString path = WriteLibrary("quotes.kvl", u"My \"Lib\"",
                                      {{u"Q \"c\"", {{u"say \"hi\"", u"/m"}}}});
    // The file dialog seam answers the open command with this path.
    seams.chosenFiles = {{path}};
    Command("File.Open");
    // Fetched again so it refers to the view showing the library just opened.
    list = List();
    ClickItem(CategoryItem("Q \"c\""));
    Choose(0, "Entry.EditAuthors");
    Type(&list->m_dlgAuthors, "IDC_AUTHORS", "a<b");
    Press(&list->m_dlgAuthors, "IDOK");
    Choose(0, "Entry.EditDescription");
    // Pasted: a line edit keeps a pasted line break.
    QApplication::clipboard()->setText("line one\nline two");
    QLineEdit* description = list->m_dlgDescription.findChild<QLineEdit*>("IDC_DESCRIPTION");
    description->selectAll();
    description->paste();
    ASSERT_EQ(description->text(), "line one\nline two");
    Press(&list->m_dlgDescription, "IDOK");
    Command("File.Save");
    ASSERT_FALSE(ActiveDocument()->IsModified());

    kvl::Library read;
    // A fresh Library is read from the saved file; taken reports whether reading succeeded.
    ASSERT_TRUE(kvl::ReadLibraryFile(ToFsPath(path), read).taken);
    EXPECT_EQ(read.name, u"My \"Lib\"");
    ASSERT_NE(read.categories.head, nullptr);
    EXPECT_EQ(read.categories.head->name, u"Q \"c\"");
    const kvl::FileEntry* entry = read.categories.head->entries.head;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, u"say \"hi\"");
    EXPECT_EQ(entry->artist, u"a<b");
    EXPECT_EQ(entry->description, u"line one\nline two");
    // Empties the library read for the check before it goes out of scope.
    read.Clear();
}

// While both dialogs are open for b, the rows change under them.
enum class Change {
    RowAboveDeleted,
    RowBelowDeleted,
    ItsEntryDeleted,
    SameCategoryShownAgain,
    AnotherCategoryShown,
    ListEmptied,
    LibraryReadAgain,
};

// The name gives each instance its test name and its printed form.
struct Disturbance {
    const char* name;
    Change change;
    bool staysOpen;  // still bound to b; otherwise closed and bound to nothing
};

// Lets googletest print the parameter by name in failure messages instead of as raw bytes.
void PrintTo(const Disturbance& disturbance, std::ostream* out)
{
    *out << disturbance.name;
}

class EntryDialogsFollowTheirEntry : public EntryCommands,
                                     public testing::WithParamInterface<Disturbance> {
protected:
    // Applies one disturbance while b sits in row 1. Rows 0 and 2 are c and a, one above b and one
    // below it. The tree's root item shows no entries, which empties the list.
    void Disturb(Change change)
    {
        switch (change) {
        case Change::RowAboveDeleted: Choose(0, "Entry.Delete"); break;
        case Change::RowBelowDeleted: Choose(2, "Entry.Delete"); break;
        case Change::ItsEntryDeleted: Choose(1, "Entry.Delete"); break;
        case Change::SameCategoryShownAgain: ClickItem(CategoryItem("Songs")); break;
        case Change::AnotherCategoryShown: ClickItem(CategoryItem("Other")); break;
        case Change::ListEmptied: ClickItem(Tree()->m_hRootItem); break;
        case Change::LibraryReadAgain:
            // New records, possibly where the old ones were.
            ASSERT_TRUE(ActiveDocument()->OnOpenDocument(file));
            Settle();
            ClickItem(CategoryItem("Songs"));
            break;
        }
    }
};

TEST_P(EntryDialogsFollowTheirEntry, ConfirmingNeverWritesIntoAnotherEntry)
{
    Choose(1, "Entry.EditAuthors");
    Choose(1, "Entry.EditDescription");
    Type(&list->m_dlgAuthors, "IDC_AUTHORS", "typed");
    Type(&list->m_dlgDescription, "IDC_DESCRIPTION", "typed");
    Disturb(GetParam().change);
    EXPECT_EQ(list->m_dlgAuthors.isVisible(), GetParam().staysOpen);
    EXPECT_EQ(list->m_dlgDescription.isVisible(), GetParam().staysOpen);
    if (GetParam().staysOpen) {
        Press(&list->m_dlgAuthors, "IDOK");
        Press(&list->m_dlgDescription, "IDOK");
        // b is found by name because a deletion above it shifts its row.
        const int row = int(Column(EntryTableModel::NameColumn).indexOf("b"));
        EXPECT_EQ(list->GetRows()->text(row, EntryTableModel::AuthorColumn), "typed");
        EXPECT_EQ(list->GetRows()->text(row, EntryTableModel::DescriptionColumn), "typed");
    } else {
        // Even a confirmation already on its way goes nowhere.
        emit list->m_dlgAuthors.textAccepted("typed");
        emit list->m_dlgDescription.textAccepted("typed");
        Settle();
    }
    // Checks every entry of the library: only b may hold "typed", and only when the dialogs stayed
    // open, in which case both of its fields do.
    for (const QString& entry : Entries()) {
        SCOPED_TRACE(entry.toStdString());
        const bool edited = GetParam().staysOpen && entry.startsWith("Songs/b:");
        EXPECT_EQ(entry.contains("typed"), edited);
        if (edited) {
            EXPECT_TRUE(entry.endsWith(": typed|typed"));
        }
    }
}

// The dialogs stay open only when b is still shown as the same record. Reading the library again
// brings a b back, yet they close, because its records are new ones.
INSTANTIATE_TEST_SUITE_P(
    Rows, EntryDialogsFollowTheirEntry,
    testing::Values(Disturbance{"RowAboveDeleted", Change::RowAboveDeleted, true},
                    Disturbance{"RowBelowDeleted", Change::RowBelowDeleted, true},
                    Disturbance{"ItsEntryDeleted", Change::ItsEntryDeleted, false},
                    Disturbance{"SameCategoryShownAgain", Change::SameCategoryShownAgain, true},
                    Disturbance{"AnotherCategoryShown", Change::AnotherCategoryShown, false},
                    Disturbance{"ListEmptied", Change::ListEmptied, false},
                    Disturbance{"LibraryReadAgain", Change::LibraryReadAgain, false}),
    [](const testing::TestParamInfo<Disturbance>& info) { return std::string(info.param.name); });
