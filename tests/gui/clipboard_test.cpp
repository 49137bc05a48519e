// Cut, Copy and Paste of entries and categories through the real window and the
// real clipboard: what a paste adds and leaves out from each kind of source, in
// the list, on a category of the tree and on the library; moves and copies done,
// undone and redone; the commands' states; the "Edit" popup from the keyboard.
#include "ProgramFixture.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "doc/CKarvelloDoc.h"
#include "model/Library.h"
#include "model/LibraryFile.h"
#include "platform/FsPath.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"
#include "views/EntryTableModel.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

#include <functional>

namespace {

// Picks the singular text only when n is exactly 1 and fills its %1 with n. Count(1, "%1 entry
// added.", "%1 entries added.") gives "1 entry added.", while 0 and 2 take the plural, as in "0
// entries added.".
QString Count(int n, const char* one, const char* many)
{
    return QString::fromLatin1(n == 1 ? one : many).arg(n);
}

// What the status bar says of a paste of entries that adds or moves them.
QString Note(int added, int skipped = 0, int unrecognised = 0, bool moved = false)
{
    // The added or moved sentence always comes first. The skipped and unrecognised sentences
    // follow only when their counts are non-zero, joined by single spaces. Note(1, 1) gives "1
    // entry added. 1 skipped: already in the category.", and the skipped sentence has one form for
    // every count.
    QStringList note{moved ? Count(added, "%1 entry moved.", "%1 entries moved.")
                           : Count(added, "%1 entry added.", "%1 entries added.")};
    if (skipped)
        note << QStringLiteral("%1 skipped: already in the category.").arg(skipped);
    if (unrecognised)
        note << Count(unrecognised, "%1 line not recognised: neither a file nor a web address.",
                      "%1 lines not recognised: neither a file nor a web address.");
    return note.join(' ');
}

// The text for a move uses the same sentences as Note, with "moved" in place of "added" and never
// a count of unrecognised lines. Moved(1, 1) gives "1 entry moved. 1 skipped: already in the
// category.".
QString Moved(int moved, int skipped = 0)
{
    return Note(moved, skipped, 0, true);
}

// Fixture for every test below: a clear clipboard, two small text files, and the program started
// on a library of three categories. Books holds files a and b, which share the location /docs;
// Links holds one link and Music one file. The helpers read the model, the list and the status
// bar, and drive the widgets with real clicks and keys.
class Clipboard : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The clipboard belongs to the whole session, not to one test, so data left by an earlier
        // test would otherwise enable Paste or be pasted here.
        QApplication::clipboard()->clear();
        one = WriteText("one.txt", "1");
        two = WriteText("two.txt", "2");
        // The folder of the text files in native form, as the pasted file entries are expected to
        // show it.
        folder = QDir::toNativeSeparators(QFileInfo(one).path());
        // Each entry is name, location, whether it is a link, author and description. The tab in
        // a's description checks that copying keeps such characters intact.
        shelf = WriteLibrary("shelf.kvl", u"Shelf",
                             {{u"Books",
                               {{u"a", u"/docs", false, u"Ann", u"first\tof two"},
                                {u"b", u"/docs", false, u"Bo"}}},
                              {u"Links", {{u"Site", u"https://s.example", true}}},
                              {u"Music", {{u"song", u"/m"}}}});
        // The test stops here if the library does not open. The window is then made active so that
        // the focus set later by clicks and keys takes effect.
        ASSERT_TRUE(Start({shelf}));
        MainFrame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainFrame()));
    }

    // "name|location|authors|description|link or file" of each entry of the category, in list order.
    QStringList EntriesOf(const char16_t* category, CKarvelloDoc* document = nullptr) const
    {
        // Reads the model, not the view, of the given document or else the active one. Entries
        // come out in the category's own order, even where the list shows them differently.
        const kvl::Library& library = (document ? document : ActiveDocument())->m_library;
        const kvl::Category* c = library.categories.FindByName(category);
        QStringList entries;
        // A category that does not exist yields an empty list rather than failing. An empty field
        // leaves two bars side by side: entry b gives "b|/docs|Bo||file".
        for (const kvl::FileEntry* e = c ? c->entries.head : nullptr; e; e = e->next)
            entries << QString::fromStdU16String(e->name + u"|" + e->location + u"|" + e->artist + u"|"
                                                 + e->description + (e->isUrl ? u"|link" : u"|file"));
        return entries;
    }
    // The whole library serialised. Comparing these bytes before and after an undo checks every
    // category and field at once, not just what the list shows.
    std::string Bytes() const { return kvl::LibraryToBytes(ActiveDocument()->m_library); }
    // Cell texts of one column, in the order the list view shows its rows.
    QStringList Shown(int column) const { return ListColumn(List(), column); }
    QString Status() const { return MainFrame()->statusBar()->currentMessage(); }

    void FocusList()
    {
        // Gives the list the focus, as the list target and the enabled-state cases need, then lets
        // the focus change be processed.
        List()->setFocus(Qt::OtherFocusReason);
        Settle();
    }
    // Selects the list's rows showing these names, with Ctrl held for all but the first.
    void SelectRows(const QStringList& names)
    {
        // Each name is looked up afresh in the shown name column. The first click replaces the
        // selection and each later one, made with Ctrl, adds to it, landing at the centre of the
        // row's first cell. A missing name fails the test and ends this helper early.
        CKVLListView* list = List();
        for (int i = 0; i < names.size(); ++i) {
            const int row = Shown(EntryTableModel::NameColumn).indexOf(names[i]);
            ASSERT_GE(row, 0) << names[i].toStdString();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, i ? Qt::ControlModifier : Qt::NoModifier,
                              list->visualRect(list->GetRows()->index(row, 0)).center());
        }
        Settle();
    }
    // Sends one key press to the widget itself and lets the resulting events run, so the command's
    // effects are in place before the caller checks them.
    void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(widget, key, modifiers);
        Settle();
    }

    // Full paths of the two text files and of the library file, and the native folder of the text
    // files.
    QString one, two, folder, shelf;
};

// Puts the data under this one MIME type only, with no text or other formats, so a paste sees
// nothing else. The clipboard takes ownership of the QMimeData.
void SetClipboard(const char* type, const QByteArray& data)
{
    auto* mime = new QMimeData;
    mime->setData(type, data);
    QApplication::clipboard()->setMimeData(mime);
}

} // namespace

// Pastes each of four clipboard sources into three targets: a category shown in the focused list,
// a category chosen in the tree, and the library itself. Each case checks what lands, the status
// text and a second paste, then undoes, so every case starts from the same library.
TEST_F(Clipboard, EachSourcePastesIntoEachTarget)
{
    const QString sep = QDir::separator();
    // A named way to put something on the clipboard. Copying from the program also changes the
    // tree selection, which each target then resets.
    struct Source {
        const char* name;
        std::function<void()> fill;
    };
    const Source ourEntries{"entries a and b of Books", [this] {
                                ClickItem(CategoryItem("Books"));
                                SelectRows({"a", "b"});
                                ASSERT_TRUE(Command("Edit.Copy"));
                            }};
    // Five lines: a file URL of one.txt, an https link with an escaped space, a comment line, a
    // mailto address and an ftp link. The uri-list format makes lines starting with # comments, so
    // that line counts nowhere; the mailto line is the one reported as not recognised.
    const Source uriList{"a uri-list of a file, two links and a mail address", [this] {
                             SetClipboard("text/uri-list",
                                          QUrl::fromLocalFile(one).toEncoded()
                                              + "\r\nhttps://example.org/a%20b\r\n# a comment\r\n"
                                                "mailto:x@example.org\r\nftp://ftp.example.org/f\r\n");
                         }};
    // Six lines: a bare web address, one.txt as a file URL, a padded non-address, two.txt as a
    // plain path, a blank line and a path to nothing. The blank line counts nowhere; the padded
    // line and the missing path are the two not recognised.
    const Source text{"plain text of two files, an address and two other lines", [this] {
                          QApplication::clipboard()->setText("www.example.org\nfile://" + one
                                                             + "\n  not an address \n" + two
                                                             + "\n\n/no/such/file\n");
                      }};
    // A copied category: its entries are pasted into a category, and it becomes a new category
    // when pasted into the library.
    const Source category{"the category Music", [this] {
                              ClickItem(CategoryItem("Music"));
                              ASSERT_TRUE(Command("Edit.Copy"));
                          }};
    struct Target {
        const char* name;
        std::function<void()> choose;
        const char16_t* category;  // null: the library
    };
    // The list target shows Books and then takes the focus, so the paste enters through the list
    // rather than the tree.
    const Target list{"the list showing Books", [this] {
                          ClickItem(CategoryItem("Books"));
                          FocusList();
                      },
                      u"Books"};
    const Target treeCategory{"Links in the tree", [this] { ClickItem(CategoryItem("Links")); }, u"Links"};
    const Target library{"the library in the tree", [this] { ClickItem(Tree()->m_hRootItem); }, nullptr};

    const QStringList books = {"a|/docs|Ann|first\tof two|file", "b|/docs|Bo||file"};
    const QString site = "Site|https://s.example|||link";
    // From a uri-list, links take their address as their name, escapes kept. The file keeps a
    // trailing separator after its folder, unlike the files from text below.
    const QStringList fromUris = {"ftp://ftp.example.org/f|ftp://ftp.example.org/f|||link",
                                  "https://example.org/a%20b|https://example.org/a%20b|||link",
                                  "one.txt|" + folder + sep + "|||file"};
    // Two files together: their bare folder, as files picked together get.
    const QStringList fromText = {"one.txt|" + folder + "|||file", "two.txt|" + folder + "|||file",
                                  "www.example.org|www.example.org|||link"};
    // Pastes append in their own order, so categories are compared as sorted copies.
    const auto sorted = [](QStringList list) {
        list.sort();
        return list;
    };
    // One source into one target. pastes is the result Paste must give; added, skipped and
    // unrecognised are the counts its status text should report.
    struct Case {
        const Source& source;
        const Target& target;
        bool pastes;
        QStringList after;  // the category's entries, sorted; the library's categories
        int added, skipped, unrecognised;
    };
    // Entries of either kind never go into the library, so those cases expect Paste to refuse.
    // Books pasted into Books adds nothing and skips both. A category pasted into the library
    // becomes a fourth category, named Category1, holding a copy of song.
    const Case cases[] = {
        {ourEntries, list, true, books, 0, 2, 0},
        {ourEntries, treeCategory, true, sorted(books + QStringList{site}), 2, 0, 0},
        {ourEntries, library, false, {}, 0, 0, 0},
        {uriList, list, true, sorted(books + fromUris), 3, 0, 1},
        {uriList, treeCategory, true, sorted(fromUris + QStringList{site}), 3, 0, 1},
        {uriList, library, false, {}, 0, 0, 0},
        {text, list, true, sorted(books + fromText), 3, 0, 2},
        {text, treeCategory, true, sorted(fromText + QStringList{site}), 3, 0, 2},
        {text, library, false, {}, 0, 0, 0},
        {category, list, true, sorted(books + QStringList{"song|/m|||file"}), 1, 0, 0},
        {category, treeCategory, true, sorted(QStringList{site, "song|/m|||file"}), 1, 0, 0},
        {category, library, true, {"Books", "Links", "Music", "Category1"}, 1, 0, 0},
    };
    // Taken once: every case must leave the library as these bytes, so no case sees another's
    // changes.
    const std::string before = Bytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source.name) + " into " + c.target.name);
        // Fill runs before choose because a source that copies from the program changes the
        // selection; the target then picks its own.
        c.source.fill();
        c.target.choose();
        // Paste must run or be refused as the case says; a refused case is checked no further.
        ASSERT_EQ(Command("Edit.Paste"), c.pastes);
        if (!c.pastes)
            continue;
        if (c.target.category) {
            EXPECT_EQ(sorted(EntriesOf(c.target.category)), c.after);
            // The list shows the category pasted into, with its new rows.
            EXPECT_EQ(List()->m_pCategory,
                      ActiveDocument()->m_library.categories.FindByName(c.target.category));
            EXPECT_EQ(Shown(EntryTableModel::NameColumn).size(), c.after.size());
            EXPECT_EQ(Status(), Note(c.added, c.skipped, c.unrecognised));
            // Again: the category holds them all now.
            ASSERT_TRUE(Command("Edit.Paste"));
            EXPECT_EQ(sorted(EntriesOf(c.target.category)), c.after);
            // A second paste finds everything already there. It adds none, skips what the first
            // added plus what it skipped, and still reports the same unrecognised lines; for the
            // uri-list into Books that is Note(0, 3, 1).
            EXPECT_EQ(Status(), Note(0, c.added + c.skipped, c.unrecognised));
        } else {
            // The pasted category comes last among the library's categories and holds a copy of
            // Music's only entry.
            EXPECT_EQ(Labels(Tree()->m_hRootItem), c.after);
            EXPECT_EQ(EntriesOf(u"Category1"), QStringList({"song|/m|||file"}));
            EXPECT_EQ(Status(), "1 category added.");
        }
        // One Undo restores the bytes taken before, even after the second paste, so a paste that
        // adds nothing leaves no step to undo. A case that added nothing is not undone at all.
        if (c.added) {
            ASSERT_TRUE(Command("Edit.Undo"));
        }
        EXPECT_EQ(Bytes(), before);
    }
}

// Besides the program's own format, Copy offers entries to other programs as a uri-list and as
// text. Both follow the order the rows were picked, b before a.
TEST_F(Clipboard, CopyPutsEntriesOnTheClipboardForEveryProgram)
{
    ClickItem(CategoryItem("Books"));
    SelectRows({"b", "a"});
    ASSERT_TRUE(Command("Edit.Copy"));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasFormat("application/x-karvello-entries"));
    // Each file entry becomes a file URL of its location joined with its name. Uri-list lines end
    // in CR LF; the text joins native paths with newlines and has none after the last.
    EXPECT_EQ(data->data("text/uri-list"), "file:///docs/b\r\nfile:///docs/a\r\n");
    EXPECT_EQ(data->text(), QDir::toNativeSeparators("/docs/b\n/docs/a"));

    ClickItem(CategoryItem("Links"));
    ASSERT_TRUE(Command("Edit.Copy"));
    data = QApplication::clipboard()->mimeData();
    // A copied category offers the addresses of its entries, and a link is given as it stands, not
    // as a file URL.
    EXPECT_TRUE(data->hasFormat("application/x-karvello-category"));
    EXPECT_EQ(data->data("text/uri-list"), "https://s.example\r\n");
    EXPECT_EQ(data->text(), "https://s.example");
}

// Ctrl+X in the list and Ctrl+V on a category in the tree move entries as one step, which one
// Ctrl+Z undoes and one Ctrl+Y redoes.
TEST_F(Clipboard, EntriesMoveByKeyboardInOneStep)
{
    const std::string before = Bytes();
    const QStringList books = {"a|/docs|Ann|first\tof two|file", "b|/docs|Bo||file"};
    ClickItem(CategoryItem("Books"));
    SelectRows({"a", "b"});
    Key(List(), Qt::Key_X, Qt::ControlModifier);
    // Nothing leaves before the paste.
    EXPECT_EQ(EntriesOf(u"Books"), books);
    // The model holds a then b, while the list shows b above a; that is why the expected orders
    // differ.
    EXPECT_EQ(Shown(EntryTableModel::NameColumn), QStringList({"b", "a"}));
    EXPECT_FALSE(ActiveDocument()->IsModified());
    // The category chosen with the keys, which leave the list as it is.
    Tree()->setFocus();
    // Two Down presses from Books reach Music, past Links.
    Key(Tree(), Qt::Key_Down);
    Key(Tree(), Qt::Key_Down);
    ASSERT_EQ(Tree()->currentItem()->text(0), "Music");
    Key(Tree(), Qt::Key_V, Qt::ControlModifier);
    // The moved entries come ahead of song in the category, while the list shows song first.
    const QStringList moved = {books[0], books[1], "song|/m|||file"};
    EXPECT_EQ(EntriesOf(u"Books"), QStringList());
    EXPECT_EQ(EntriesOf(u"Music"), moved);
    EXPECT_EQ(Shown(EntryTableModel::NameColumn), QStringList({"song", "b", "a"}));
    EXPECT_EQ(Status(), Moved(2));
    const std::string after = Bytes();

    // Each round undoes and redoes the move, checking both directions twice. An undone move also
    // leaves the document not modified.
    for (int round = 0; round < 2; ++round) {
        Key(Tree(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Bytes(), before);
        EXPECT_EQ(Shown(EntryTableModel::NameColumn), QStringList({"song"}));
        EXPECT_FALSE(ActiveDocument()->IsModified());
        Key(Tree(), Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Bytes(), after);
        EXPECT_EQ(Shown(EntryTableModel::NameColumn), QStringList({"song", "b", "a"}));
    }

    // The cut is spent: pasted again, its data is a copy.
    ClickItem(CategoryItem("Links"));
    // With the cut already spent, this paste reports entries added, and Music keeps the entries it
    // received.
    Key(Tree(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Status(), Note(2));
    EXPECT_EQ(EntriesOf(u"Music"), moved);
    EXPECT_EQ(EntriesOf(u"Links"), QStringList({"Site|https://s.example|||link", books[0], books[1]}));
}

// A move skips what the target already holds and leaves those entries in the source, all as one
// undo step named "Move Entries".
TEST_F(Clipboard, AMoveLeavesWhatTheTargetRefusesWhereItWas)
{
    // Music takes a copy of a first: the move of a and b takes b only.
    ClickItem(CategoryItem("Books"));
    SelectRows({"a"});
    ASSERT_TRUE(Command("Edit.Copy"));
    ClickItem(CategoryItem("Music"));
    ASSERT_TRUE(Command("Edit.Paste"));
    // Taken after Music has its copy of a, so undo is checked against that state.
    const std::string before = Bytes();
    ClickItem(CategoryItem("Books"));
    SelectRows({"a", "b"});
    Key(List(), Qt::Key_X, Qt::ControlModifier);
    ClickItem(CategoryItem("Music"));
    Key(Tree(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Status(), Moved(1, 1));
    EXPECT_EQ(EntriesOf(u"Books"), QStringList({"a|/docs|Ann|first\tof two|file"}));
    EXPECT_EQ(EntriesOf(u"Music"), QStringList({"a|/docs|Ann|first\tof two|file", "b|/docs|Bo||file",
                                                "song|/m|||file"}));
    EXPECT_EQ(ActiveDocument()->UndoStack()->undoText(), "Move Entries");
    const std::string after = Bytes();
    // Books is shown so that each undo and redo is also checked in the list: b comes back, then
    // leaves again.
    ClickItem(CategoryItem("Books"));
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Command("Edit.Undo"));
        EXPECT_EQ(Bytes(), before);
        EXPECT_EQ(Shown(EntryTableModel::NameColumn), QStringList({"b", "a"}));
        ASSERT_TRUE(Command("Edit.Redo"));
        EXPECT_EQ(Bytes(), after);
        EXPECT_EQ(Shown(EntryTableModel::NameColumn), QStringList({"a"}));
    }
}

// A cut only marks entries. Once a copy replaces it on the clipboard, the paste adds that copy and
// Books keeps a and b. One Ctrl+Z then restores the starting bytes, so the cut itself left no undo
// step.
TEST_F(Clipboard, ACutReplacedOnTheClipboardLosesNothing)
{
    const std::string before = Bytes();
    ClickItem(CategoryItem("Books"));
    SelectRows({"a", "b"});
    Key(List(), Qt::Key_X, Qt::ControlModifier);
    ClickItem(CategoryItem("Links"));
    Key(Tree(), Qt::Key_C, Qt::ControlModifier);
    ClickItem(CategoryItem("Music"));
    Key(Tree(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Status(), Note(1));
    EXPECT_EQ(EntriesOf(u"Books"), QStringList({"a|/docs|Ann|first\tof two|file", "b|/docs|Bo||file"}));
    EXPECT_EQ(EntriesOf(u"Music"), QStringList({"Site|https://s.example|||link", "song|/m|||file"}));
    Key(Tree(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), before);
}

// An entry of the cut that is removed before the paste is left out of the move, so only a moves.
// The first Undo reverts the move, the second the removal of b.
TEST_F(Clipboard, ACutLetsGoOfEntriesDeletedBeforeThePaste)
{
    const QString a = "a|/docs|Ann|first\tof two|file";
    ClickItem(CategoryItem("Books"));
    SelectRows({"a", "b"});
    Key(List(), Qt::Key_X, Qt::ControlModifier);
    CKarvelloDoc* document = ActiveDocument();
    // Removes b by category, location and name, as a separate change of the document.
    document->RemoveEntry(document->m_library.categories.FindByName(u"Books"), u"/docs", u"b");
    ClickItem(CategoryItem("Music"));
    Key(Tree(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Status(), Moved(1));
    EXPECT_EQ(EntriesOf(u"Books"), QStringList());
    EXPECT_EQ(EntriesOf(u"Music"), QStringList({a, "song|/m|||file"}));
    ASSERT_TRUE(Command("Edit.Undo"));
    ASSERT_TRUE(Command("Edit.Undo"));
    EXPECT_EQ(EntriesOf(u"Books"), QStringList({a, "b|/docs|Bo||file"}));
    EXPECT_EQ(EntriesOf(u"Music"), QStringList({"song|/m|||file"}));
}

// Copying between two open libraries changes only the target. a is added, b is skipped because
// Inbox already has b at /docs, and Inbox's b keeps its own author.
TEST_F(Clipboard, EntriesCopyFromOneLibraryToAnother)
{
    CChildFrame* first = ActiveFrame();
    CKarvelloDoc* source = ActiveDocument();
    const std::string sourceBytes = Bytes();
    ClickItem(CategoryItem("Books"));
    SelectRows({"a", "b"});
    Key(List(), Qt::Key_C, Qt::ControlModifier);

    // Opens a second library in its own window, which becomes the active one; ActiveDocument and
    // the helpers from here on act on it.
    ASSERT_TRUE(app->OpenDocumentFile(
        WriteLibrary("other.kvl", u"Other", {{u"Inbox", {{u"b", u"/docs", false, u"someone"}}}})));
    Settle();
    ASSERT_NE(ActiveFrame(), first);
    CKarvelloDoc* target = ActiveDocument();
    const std::string targetBytes = Bytes();
    ClickItem(CategoryItem("Inbox"));
    Key(Tree(), Qt::Key_V, Qt::ControlModifier);
    const QStringList copied = {"a|/docs|Ann|first\tof two|file", "b|/docs|someone||file"};
    EXPECT_EQ(EntriesOf(u"Inbox"), copied);
    // Authors in the list's order: the existing b keeps someone, not Bo from the copy.
    EXPECT_EQ(Shown(EntryTableModel::AuthorColumn), QStringList({"someone", "Ann"}));
    EXPECT_EQ(Status(), Note(1, 1));
    EXPECT_EQ(kvl::LibraryToBytes(source->m_library), sourceBytes);
    EXPECT_FALSE(source->IsModified());

    // Undo and redo in the target leave the source alone; its bytes are checked once more after
    // both rounds.
    for (int round = 0; round < 2; ++round) {
        Key(Tree(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(kvl::LibraryToBytes(target->m_library), targetBytes);
        EXPECT_EQ(Shown(EntryTableModel::NameColumn), QStringList({"b"}));
        Key(Tree(), Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(EntriesOf(u"Inbox"), copied);
    }
    EXPECT_EQ(kvl::LibraryToBytes(source->m_library), sourceBytes);
}

// Each case runs in order, starting from the state the last one left. Cut and Copy are expected to
// be enabled together.
TEST_F(Clipboard, CommandsAreEnabledWhereTheyApply)
{
    struct Case {
        const char* state;
        std::function<void()> reach;
        bool cut, paste;
    };
    const Case cases[] = {
        {"the library selected, the clipboard empty", [this] { ClickItem(Tree()->m_hRootItem); }, false,
         false},
        {"a category selected", [this] { ClickItem(CategoryItem("Books")); }, true, false},
        {"the list focused, no row selected", [this] { FocusList(); }, false, false},
        {"a row selected", [this] { SelectRows({"a"}); }, true, false},
        {"a row copied", [this] { Command("Edit.Copy"); }, true, true},
        {"the library selected, entries on the clipboard", [this] { ClickItem(Tree()->m_hRootItem); }, false,
         false},
        {"a category copied, the library selected",
         [this] {
             // Copying Music and then selecting the library: a category can be pasted into the
             // library, while Cut and Copy have nothing to take there.
             ClickItem(CategoryItem("Music"));
             Command("Edit.Copy");
             ClickItem(Tree()->m_hRootItem);
         },
         false, true},
        {"text naming nothing", [] { QApplication::clipboard()->setText("nothing at all"); }, false, false},
        {"a link as text, a category selected",
         [this] {
             // A link given as text enables Paste once a category is selected.
             QApplication::clipboard()->setText("https://example.org");
             ClickItem(CategoryItem("Links"));
         },
         true, true},
        {"the category cut", [this] { Command("Edit.Cut"); }, true, true},
        {"the library closed, its changes dropped",
         [this] {
             // Should Close ask about unsaved changes, the queued answer No drops them. With no
             // library open, every clipboard command is off.
             seams.answers = {MsgAnswer::No};
             Command("File.Close");
         },
         false, false},
    };
    // With the list focused and no row selected, Cut is off even though Books is selected in the
    // tree. Entries on the clipboard do not enable Paste on the library.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        c.reach();
        Settle();
        EXPECT_EQ(Enabled("Edit.Cut"), c.cut);
        EXPECT_EQ(Enabled("Edit.Copy"), c.cut);
        EXPECT_EQ(Enabled("Edit.Paste"), c.paste);
    }
}

// A cut category pasted back into its own library leaves that library untouched; pasted into
// another library, it moves there and leaves the source. Cut entries pasted into another library
// move, except those the target holds. Each removal is a step on the source's own undo stack.
TEST_F(Clipboard, ACutPastedIntoAnotherLibraryTakesOutWhatItTook)
{
    CChildFrame* first = ActiveFrame();
    CKarvelloDoc* source = ActiveDocument();
    const std::string sourceBytes = Bytes();
    ClickItem(CategoryItem("Music"));
    ASSERT_TRUE(Command("Edit.Cut"));
    // Pasted into its own library, a cut category stays as it is.
    ClickItem(Tree()->m_hRootItem);
    ASSERT_TRUE(Command("Edit.Paste"));
    EXPECT_EQ(Bytes(), sourceBytes);
    EXPECT_FALSE(source->IsModified());

    ASSERT_TRUE(app->OpenDocumentFile(
        WriteLibrary("other.kvl", u"Other", {{u"Inbox", {{u"b", u"/docs", false, u"someone"}}}})));
    Settle();
    CChildFrame* second = ActiveFrame();
    ASSERT_NE(ActiveDocument(), source);
    // The other library's root is selected. Music is added after Inbox with its entry, and the
    // source loses it.
    ClickItem(Tree()->m_hRootItem);
    ASSERT_TRUE(Command("Edit.Paste"));
    EXPECT_EQ(Labels(Tree()->m_hRootItem), QStringList({"Inbox", "Music"}));
    EXPECT_EQ(EntriesOf(u"Music"), QStringList({"song|/m|||file"}));
    EXPECT_EQ(source->m_library.categories.FindByName(u"Music"), nullptr);

    // Entries cut in one library, and pasted into another that holds one of them.
    const std::string movedMusic = kvl::LibraryToBytes(source->m_library);
    // Switches back to the first library's window so that the cut is made there.
    MainFrame()->GetMdiArea()->setActiveSubWindow(first);
    Settle();
    ASSERT_EQ(ActiveDocument(), source);
    ClickItem(CategoryItem("Books"));
    SelectRows({"a", "b"});
    Key(List(), Qt::Key_X, Qt::ControlModifier);
    MainFrame()->GetMdiArea()->setActiveSubWindow(second);
    Settle();
    ClickItem(CategoryItem("Inbox"));
    Key(Tree(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Status(), Moved(1, 1));
    EXPECT_EQ(EntriesOf(u"Inbox"), QStringList({"a|/docs|Ann|first\tof two|file", "b|/docs|someone||file"}));
    EXPECT_EQ(EntriesOf(u"Books", source), QStringList({"b|/docs|Bo||file"}));
    // The entries taken from the source are a step named Cut on the source's stack, above the step
    // for Music. Undoing them in turn gives back first the library without Music, then the
    // original.
    EXPECT_EQ(source->UndoStack()->undoText(), "Cut");
    source->UndoStack()->undo();
    EXPECT_EQ(kvl::LibraryToBytes(source->m_library), movedMusic);
    source->UndoStack()->undo();
    EXPECT_EQ(kvl::LibraryToBytes(source->m_library), sourceBytes);
}

// Both the Menu key and Shift+F10 open the Edit popup on the focused widget, and the command
// chosen in it runs on the current selection.
TEST_F(Clipboard, TheMenuKeyOpensTheEditMenuOnTheSelection)
{
    const QStringList edit = {"Edit.Cut", "Edit.Copy", "Edit.Paste"};
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c :
         {Case{"Menu", Qt::Key_Menu, Qt::NoModifier}, Case{"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}}) {
        SCOPED_TRACE(c.name);
        QApplication::clipboard()->clear();
        ClickItem(CategoryItem("Links"));
        // Recorded popups are cleared so the counts 1 and 2 below are this round's. menuChoices
        // names the item the next popup picks.
        seams.popups.clear();
        seams.menuChoices = {"Edit.Copy"};
        Key(Tree(), c.key, c.modifiers);
        ASSERT_EQ(seams.popups.size(), 1);
        QStringList shown;
        for (const auto& item : seams.popups[0].items)
            shown << item.first;
        EXPECT_EQ(shown, edit);
        // Copy chosen from the popup on Links puts the category on the clipboard.
        EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat("application/x-karvello-category"));

        ClickItem(CategoryItem("Books"));
        SelectRows({"b"});
        seams.menuChoices = {"Edit.Cut"};
        Key(List(), c.key, c.modifiers);
        ASSERT_EQ(seams.popups.size(), 2);
        // The Cut chosen from the second popup put b's path on the clipboard as text.
        EXPECT_EQ(QApplication::clipboard()->text(), QDir::toNativeSeparators("/docs/b"));
        ClickItem(CategoryItem("Music"));
        ASSERT_TRUE(Command("Edit.Paste"));
        EXPECT_EQ(EntriesOf(u"Books"), QStringList({"a|/docs|Ann|first\tof two|file"}));
        // Undo puts b back into Books and takes it out of Music, so the next round starts from the
        // same library.
        ASSERT_TRUE(Command("Edit.Undo"));
    }
}
