// The two panes: the tree of categories, the list it fills on left presses, opening
// an entry with a double-click, printing the library.
#include "ProgramFixture.h"

#include "app/CChildFrame.h"
#include "doc/CKarvelloDoc.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"
#include "views/EntryTableModel.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScopeGuard>
#include <QTest>

TEST_F(ProgramTest, LeftPressesInTheTreeFillAndEmptyTheList)
{
    const QString file = WriteLibrary(
        "shelf.kvl", u"Shelf",
        {{u"apple", {}},
         {u"Zoo", {{u"b", u"/z"}, {u"a", u"/z"}, {u"c", u"/z"}}},
         {u"Art", {{u"x", u"/y"}}}});
    ASSERT_TRUE(Start({file}));
    CKarvelloView* tree = Tree();
    CKVLListView* list = List();
    EXPECT_EQ(Labels(tree->m_hRootItem), QStringList({"Art", "Zoo", "apple"}));
    EXPECT_EQ(list->GetRows()->columnCount(), 4);
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(list->header()->sectionSize(column), 75);

    // The tree lists the labels as Art, Zoo, apple, so capitals come before lower case. Each of
    // the list's four columns starts 75 pixels wide. A left press on a category item fills the
    // list and sets m_pCategory.
    ClickItem(CategoryItem("Zoo"));
    // Zoo's entries were written in the order b, a, c, and the list shows them as c, b, a. This
    // expectation pins that order.
    EXPECT_EQ(ListColumn(list, EntryTableModel::NameColumn), QStringList({"c", "b", "a"}));
    EXPECT_EQ(list->m_pCategory->name, u"Zoo");

    // An empty category still becomes the list's category. The list just has no rows.
    ClickItem(CategoryItem("apple"));
    EXPECT_EQ(list->GetRows()->rowCount(), 0);
    EXPECT_EQ(list->m_pCategory->name, u"apple");

    // Keys move the selection but not the list.
    tree->setFocus();
    // setCurrentItem is not a press, so the list keeps apple. Key_Up then moves the current item
    // to Zoo, the item above apple, and the list still shows apple, since only presses refill it.
    tree->setCurrentItem(CategoryItem("apple"));
    QTest::keyClick(tree, Qt::Key_Up);
    EXPECT_EQ(tree->currentItem()->text(0), "Zoo");
    EXPECT_EQ(list->m_pCategory->name, u"apple");

    ClickItem(CategoryItem("Art"));
    EXPECT_EQ(list->GetRows()->rowCount(), 1);
    // A press on the root empties the list and sets m_pCategory to null, which is how the list
    // holds "no category chosen".
    ClickItem(tree->m_hRootItem);
    EXPECT_EQ(list->GetRows()->rowCount(), 0);
    EXPECT_EQ(list->m_pCategory, nullptr);

    // A label that names no category: the press is dropped.
    ClickItem(CategoryItem("Art"));
    // Only the item's label changes, and the document's category is still named Zoo. A press on
    // "Nothing" therefore finds no category, and both the list's category and the tree's current
    // item stay at Art.
    CategoryItem("Zoo")->setText(0, "Nothing");
    ClickItem(CategoryItem("Nothing"));
    EXPECT_EQ(list->m_pCategory->name, u"Art");
    EXPECT_EQ(tree->currentItem()->text(0), "Art");
}

TEST_F(ProgramTest, ReadingIntoTheWindowEmptiesTheListAndRebuildsTheTree)
{
    const QString first = WriteLibrary("first.kvl", u"First", {{u"Old", {{u"e", u"/l"}}}});
    // A body that fails half-way: the categories before the failure are kept.
    const QString second = WriteText(
        "second.kvl",
        "<?xml version=\"1.0\" ?>\n<library name=\"Second\">\n<category name=\"Kept\">\n"
        "</category>\n<category nothing>\n");
    ASSERT_TRUE(Start({first}));
    ClickItem(CategoryItem("Old"));
    ASSERT_EQ(List()->GetRows()->rowCount(), 1);
    // File.Open takes its path from seams.chosenFiles, so the command gets the second file without
    // user input.
    seams.chosenFiles = {{second}};
    Command("File.Open");
    EXPECT_TRUE(seams.messages.last().text.startsWith(QStringLiteral("Parsing %1 failed.\n").arg(second)));
    // Reading into the same window empties the list and clears m_pCategory, even though reading
    // fails part-way.
    EXPECT_EQ(List()->GetRows()->rowCount(), 0);
    EXPECT_EQ(List()->m_pCategory, nullptr);
    EXPECT_EQ(Labels(Tree()->m_hRootItem), QStringList({"Kept"}));
    EXPECT_EQ(ActiveFrame()->windowTitle(), "Second");
}

TEST_F(ProgramTest, DoubleClickOpensTheEntryThroughTheDesktop)
{
    // "a b.txt" is created empty so that it exists and has a space in its name. gone.txt is never
    // created, so its row must report "Cannot find" with native separators.
    QDir(TempPath("")).mkpath("docs");
    const QString folder = TempPath("docs");
    QFile(folder + "/a b.txt").open(QIODevice::WriteOnly);
    const std::u16string location = folder.toStdU16String();
    const QString file = WriteLibrary(
        "links.kvl", u"Links",
        {{u"Mixed",
          {{u"a b.txt", location.c_str()},
           {u"gone.txt", location.c_str()},
           {u"site", u"https://example.org/page?q=1&r=%41", true},
           {u"spaced", u"http://a b.org/x y", true},
           {u"www", u"www.example.org", true}}}});
    ASSERT_TRUE(Start({file}));
    ClickItem(CategoryItem("Mixed"));
    CKVLListView* list = List();

    // Local files reach seams.opened as file URLs and web entries reach seams.addresses. Both are
    // merged into one list further down, so each case gives a single expected string.
    struct Case {
        QString row;
        QString opened;    // the file's URL or the address handed over, empty: nothing opened
        QString message;   // start of the message shown, empty: none
        bool openSucceeds;
    } const cases[] = {
        {"a b.txt", QUrl::fromLocalFile(folder + "/a b.txt").toString(), "", true},
        {"gone.txt", "", "Cannot find '" + QDir::toNativeSeparators(folder + "/gone.txt"), true},
        {"site", "https://example.org/page?q=1&r=%41", "", true},
        {"spaced", "http://a%20b.org/x%20y", "", true},
        {"www", "http://www.example.org", "", true},
        {"www", "http://www.example.org", "There is no program to open 'www.example.org'", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.toStdString());
        seams.opened.clear();
        seams.addresses.clear();
        seams.messages.clear();
        seams.openSucceeds = c.openSucceeds;
        // Rows are found by name because the list's order differs from the order in which the
        // entries were written.
        const int row = int(ListColumn(list, EntryTableModel::NameColumn).indexOf(c.row));
        ASSERT_GE(row, 0);
        const QRect cell = list->visualRect(list->GetRows()->index(row, 0));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        // m_nHitItem records the row under the double-click.
        EXPECT_EQ(list->m_nHitItem, row);
        QStringList handed = seams.addresses;
        for (const QUrl& url : seams.opened)
            handed.append(url.toString());
        EXPECT_EQ(handed, c.opened.isEmpty() ? QStringList() : QStringList{c.opened});
        if (c.message.isEmpty())
            EXPECT_TRUE(seams.messages.isEmpty());
        else
            EXPECT_TRUE(!seams.messages.isEmpty() && seams.messages[0].text.startsWith(c.message));
    }

    // Below the last row nothing opens.
    seams.opened.clear();
    seams.addresses.clear();
    // The point lies 3 pixels above the viewport's bottom edge. It misses every row as long as the
    // viewport is taller than the five rows, so m_nHitItem is -1 and nothing is handed over.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 3));
    EXPECT_EQ(list->m_nHitItem, -1);
    EXPECT_TRUE(seams.opened.isEmpty() && seams.addresses.isEmpty());
}

TEST_F(ProgramTest, DoubleClickHandsTheAddressToTheDesktopsOpener)
{
    // A stand-in for xdg-open on the PATH that records its arguments, NUL after each.
    QDir(TempPath("")).mkpath("bin");
    const QString opener = TempPath("bin/xdg-open");
    const QString record = TempPath("opened");
    QFile script(opener);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes to record.part and then renames it, so the test never reads a half-written
    // record. printf '%s\0' puts a NUL after every argument.
    script.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > \"" + record.toUtf8() + ".part\"\nmv \""
                 + record.toUtf8() + ".part\" \"" + record.toUtf8() + "\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // Putting bin first makes this script the xdg-open found on PATH. The guard restores PATH when
    // the test returns, including after a failed ASSERT.
    qputenv("PATH", TempPath("bin").toLocal8Bit() + ':' + path);
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });

    const QString file = WriteLibrary(
        "links.kvl", u"Links",
        {{u"Web",
          {{u"spaced", u"http://a b.org/x y", true},
           {u"shell", u"https://example.org/$(touch gone)`id`;x'y\"&z", true},
           {u"option", u"--version", true}}}});
    ASSERT_TRUE(Start({file}));
    ClickItem(CategoryItem("Web"));
    seams.realOpener = true;
    struct Case {
        QString row;
        QStringList arguments;  // those xdg-open got; none: not started
        QString message;        // shown, empty: none
    } const cases[] = {
        {"spaced", {"http://a%20b.org/x%20y"}, ""},
        {"shell", {"https://example.org/$(touch%20gone)`id`;x'y\"&z"}, ""},
        {"option", {}, "There is no program to open '--version'."},
    };
    // "--version" is refused with the message and the script never runs, so no record appears. The
    // other two rows reach the script as one argument each, with only their spaces percent-encoded
    // and the quotes, $( and backticks unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.toStdString());
        // Removing the record first means that its appearance proves this case started the opener.
        QFile::remove(record);
        seams.messages.clear();
        const int row = int(ListColumn(List(), EntryTableModel::NameColumn).indexOf(c.row));
        ASSERT_GE(row, 0);
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {},
                           List()->visualRect(List()->GetRows()->index(row, 0)).center());
        QStringList messages;
        for (const RecordingSeams::Message& message : seams.messages)
            messages.append(message.text);
        EXPECT_EQ(messages.join('\n').toStdString(), c.message.toStdString());
        if (c.arguments.isEmpty()) {
            EXPECT_FALSE(QFile::exists(record));
            continue;
        }
        QFile recorded(record);
        // The opener runs as its own process, so the test polls until the renamed record exists.
        ASSERT_TRUE(QTest::qWaitFor([&] { return recorded.exists(); }));
        ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
        QStringList arguments = QString::fromUtf8(recorded.readAll()).split(QChar(0));
        // takeLast drops the empty piece after the final NUL. The size check catches a split or
        // merged argument that the joined text could hide.
        EXPECT_EQ(arguments.takeLast(), "");
        EXPECT_EQ(arguments.join('\n').toStdString(), c.arguments.join('\n').toStdString());
        EXPECT_EQ(arguments.size(), c.arguments.size());
    }
}

TEST_F(ProgramTest, PrintAndPreviewPrintTheLibraryOnPages)
{
    QList<EntryData> many;
    // 150 entries make the printout longer than one page. All names are built before any c_str()
    // is taken, so no later push_back can move a string whose pointer went into EntryData.
    std::vector<std::u16string> names;
    for (int i = 0; i < 150; ++i)
        names.push_back(u"entry " + QString::number(i).toStdU16String());
    for (const std::u16string& name : names)
        many.append(EntryData{name.c_str(), u"/somewhere"});
    const QString file = WriteLibrary("big.kvl", u"Big", {{u"Many", many}});
    ASSERT_TRUE(Start({file}));
    for (const char* id : {"File.Print", "File.PrintPreview"}) {
        SCOPED_TRACE(id);
        // Removing the file first keeps a PDF left over from the other command from passing the
        // check.
        QFile::remove(seams.printFile);
        // Printing is there while the list has the focus too.
        List()->setFocus();
        ActiveFrame()->SetActiveView(List());
        ASSERT_TRUE(Command(id));
        QFile pdf(seams.printFile);
        // Pages are counted from the PDF text. "/Type /Page" followed by a newline matches page
        // objects, but not "/Type /Pages".
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        // More than one page: the entries are printed, not a blank page.
        EXPECT_GT(pdf.readAll().count("/Type /Page\n"), 1);
    }
}
