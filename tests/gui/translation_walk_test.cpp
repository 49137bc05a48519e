// Every text of the program, walked through the real main window: menus of both menu
// bars, the panes' popups, the dialogs, the panes, the status bar and the messages.
// In English the menus say what they always said; in German no text is left as its
// English source, and no menu has one accelerator letter twice.
#include "TextWalk.h"

#include "app/BarManager.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CommandToolBar.h"
#include "app/CustomizeDialog.h"
#include "app/Translations.h"
#include "doc/CKarvelloDoc.h"
#include "model/LibraryFile.h"
#include "platform/ActionManager.h"
#include "platform/AppBase.h"
#include "platform/FsPath.h"
#include "platform/RecentFileList.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"
#include "views/EntryTableModel.h"
#include "views/FindPane.h"
#include "views/LocationsPane.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <memory>

namespace {

// Names that stay as they are in every language: the looks are products.
const QStringList kProductNames = {"Karvello",           "Windows 2000", "Office XP",
                                   "Windows XP",         "Office 2003",  "Visual Studio 2005",
                                   "Visual Studio 2008", "Office 2007",  "MIT"};
// Words that German writes as English does: the glossary keeps Name, Hyperlink and
// Link; a German toolbar is "Standard", a button shows its "Text", the About box
// names the "Version"; Qt's German keeps "OK".
const QStringList kSameInBoth = {"Name", "Hyperlink", "Link", "OK", "Version", "Standard", "Text"};

// The mnemonic-free texts of every line of what the walk saw.
QSet<QString> Lines(const QList<ShownText>& shown)
{
    // A set, so a line seen in several places is kept once and a test only asks whether it was
    // shown anywhere. Each line of a multi-line text becomes its own entry.
    QSet<QString> lines;
    for (const ShownText& text : shown) {
        for (const QString& line : text.text.split(QLatin1Char('\n')))
            lines.insert(PlainText(line));
    }
    return lines;
}

// Fixture that drives one program through its states while WalkingSeams records every menu and
// text it meets into `walk`. WalkIn starts the program in a language and runs WalkProgram; the
// tests then read walk.menus and walk.shown.
class TranslationWalk : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The base fixture's print hook is carried over before the walking seams replace the
        // fixture's own, so printing during the walk goes where it went before.
        walking.printFile = seams.printFile;
        InstallSeams(&walking);
        // Both folders are cleaned so they compare equal to the cleaned temporary folder that
        // DataNames takes out of texts.
        files = QDir::cleanPath(TempPath(QStringLiteral("files")));
        moved = QDir::cleanPath(TempPath(QStringLiteral("moved")));
        // present.pdf exists only in `files` and gone.pdf only in `moved`, while the library lists
        // both under `files`. The locations check then finds gone.pdf missing, and relinking to
        // `moved` finds it.
        for (const QString& file : {files + "/present.pdf", moved + "/gone.pdf"}) {
            QDir().mkpath(QFileInfo(file).path());
            QFile made(file);
            // A fatal failure here ends SetUp, and GoogleTest then skips the test body.
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        }
    }

    // Writes the walk library, then sets the description of the first entry in Papers. Writing it
    // again while the program has it open is how the walk changes the file on disk behind the
    // program: once while the program's copy is unchanged, once after a local edit.
    QString WriteWalkLibrary(const char16_t* description)
    {
        // Kept in a variable so the c_str pointers stay valid for the whole WriteLibrary call.
        // Copies repeats present.pdf so the duplicates button has something to find.
        const std::u16string folder = files.toStdU16String();
        const QString path =
            WriteLibrary("walk.kvl", u"Walk Library",
                         {{u"Papers", {{u"present.pdf", folder.c_str()}, {u"gone.pdf", folder.c_str()}}},
                          {u"Links", {{u"mail", u"mailto:ann@example.org", true}}},
                          {u"Copies", {{u"present.pdf", folder.c_str()}}}});
        kvl::Library written;
        // A round trip through the model, since the entry lists given to WriteLibrary here carry
        // no description. The head of Papers is present.pdf, the first one written.
        kvl::ReadLibraryFile(ToFsPath(path), written);
        written.categories.FindByName(u"Papers")->entries.head->description = description;
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT can only be used in functions
        // returning void.
        EXPECT_TRUE(kvl::WriteLibraryFile(ToFsPath(path), written).ok);
        return path;
    }

    // The texts of the program's data, which no language changes: the files and
    // folders of the walk, the library's contents, what the walk typed, and the
    // system's own words for a missing file.
    QStringList DataNames() const
    {
        // Three forms of the temporary folder, so the path is taken out whichever way a text shows
        // it. The strerror text is the system's message for a missing file, which the walk brings
        // about by opening missing.kvl.
        const QString folder = QDir::cleanPath(TempPath(QString()));
        return {folder,
                QDir::toNativeSeparators(folder),
                "file:" + folder,
                "files",
                "moved",
                "walk.kvl",
                "broken.kvl",
                "partly.kvl",
                "Part Library",
                "Poems",
                "walk (conflicted copy 2026-12-17 101500).kvl",
                "Walk Library",
                "Papers",
                "Links",
                "Copies",
                "present.pdf",
                "gone.pdf",
                "mailto:ann@example.org",
                "mail",
                "read again",
                "mine",
                "theirs",
                "pdf",
                QString::fromLocal8Bit(std::strerror(ENOENT))};
    }

    // True where the text is only names, numbers and signs, or words German shares.
    bool SameInEveryLanguage(const QString& text) const
    {
        // Data and product names are cut out first; what is left must be digits, punctuation,
        // symbols or words in kSameInBoth. Example: "Karvello, Version 1.0" loses "Karvello", then
        // ",", "." and the digits, leaving only "Version", so it passes. "Parsing
        // <folder>/broken.kvl failed." leaves "Parsing" and "failed", so it does not.
        QStringList names = DataNames() + kProductNames;
        // The longest first: a name may hold another.
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        QString rest = text;
        // Example of why the order matters: with "pdf" replaced first, "present.pdf" would become
        // "present. " and leave the word "present", failing the check. Longest first removes
        // "present.pdf" whole.
        for (const QString& name : std::as_const(names))
            rest.replace(name, QStringLiteral(" "));
        // Built once for all calls. It matches a single digit, punctuation mark or symbol, and
        // each match becomes a blank.
        static const QRegularExpression nonWords(QStringLiteral("[\\d\\p{P}\\p{S}]"));
        rest.replace(nonWords, QStringLiteral(" "));
        // Split on blanks with empty parts skipped. A text that is nothing but names and signs
        // gives no words and counts as the same in every language.
        for (const QString& word : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!kSameInBoth.contains(word))
                return false;
        }
        return true;
    }

    void TearDown() override
    {
        // Base teardown first, then English again, so a test that walked in German leaves the next
        // test in the language the tests run in.
        ProgramTest::TearDown();
        // Back to the language the tests run in.
        InstallTranslations(*qApp, {QStringLiteral("en")});
    }

    // Walks a program started afresh in `language`, as a user's language starts it.
    void WalkIn(const char* language)
    {
        // A second walk in one test ends the running program and starts another. The language is
        // installed before WalkProgram calls Start, so the windows are built in it. The first walk
        // uses the program SetUp made.
        if (walked) {
            EndProgram();
            NewProgram();
        }
        // Set before the walk, so a walk that stops at a failure still makes the next WalkIn end
        // this program first.
        walked = true;
        InstallTranslations(*qApp, {QLatin1String(language)});
        // A fresh TextWalk empties walk.menus and walk.shown, so each holds one language's walk.
        // `walking` keeps its pointer to this same member; only its value is replaced.
        walk = TextWalk();
        WalkProgram();
    }

    QMenuBar* MenuBar() const { return MainFrame()->GetBars()->MenuBar(); }

    void WalkMenuBar(const QString& where)
    {
        // Titles are kept with their & marks so the accelerator test sees them. Each submenu is
        // walked under "where > Title", with the title's marks removed, which gives the keys the
        // English test looks up, such as "menu bar 128 > File".
        QStringList titles;
        for (QAction* title : MenuBar()->actions()) {
            titles.append(title->text());
            walk.Menu(where + " > " + PlainText(title->text()), title->menu());
        }
        walk.menus.insert(where, titles);
    }

    void WalkWindow(const QString& where)
    {
        // Settle lets pending events run first, so delayed updates of texts are in place before
        // the widgets are read.
        Settle();
        walk.Widget(where, MainFrame());
    }

    // Centre of the row's first cell in viewport coordinates, the frame that QTest clicks on the
    // viewport use.
    QPoint RowCenter(int row) const { return List()->visualRect(List()->GetRows()->index(row, 0)).center(); }
    // A right press on the item; the popup shown chooses `command` (none: dismissed).
    void RightClickItem(QTreeWidgetItem* item, const QString& command = QString())
    {
        // Appended, not assigned: a queued choice answers the next popup shown. With no command,
        // nothing is queued and the popup is dismissed.
        if (!command.isEmpty())
            walking.menuChoices.append(command);
        QTest::mouseClick(Tree()->viewport(), Qt::RightButton, {}, Tree()->visualItemRect(item).center());
        Settle();
    }
    void RightClickRow(int row, const QString& command = QString())
    {
        if (!command.isEmpty())
            walking.menuChoices.append(command);
        QTest::mouseClick(List()->viewport(), Qt::RightButton, {}, RowCenter(row));
        Settle();
    }
    // Disk changes are noticed asynchronously, so this waits up to ten seconds for the message
    // count to reach `count`. A fatal failure here ends only this helper, not the walk that called
    // it.
    void WaitForMessages(int count)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return walking.messages.size() >= count; }, 10000));
        Settle();
    }

    void WalkProgram();
    void WalkPopupsAndDialogs();
    void WalkPanes();
    void WalkDiskChanges();
    void WalkCustomization();
    void CloseAll();

    // Declared before `walking`, which is built with its address, so it exists first.
    TextWalk walk;
    WalkingSeams walking{&walk};
    // False until the first WalkIn, which walks the program SetUp started.
    bool walked = false;
    QString files;
    QString moved;
    // Path of walk.kvl. It is written anew by WriteWalkLibrary at the start of each walk and
    // opened again after the autosave.
    QString library;
    QStringList recentFiles; // the File menu's recent files while the library is open
    QString frameTitle;      // the library's window in the Window menu
};

void TranslationWalk::WalkProgram()
{
    // Written before Start so that File.Open later finds it. The empty description is the state
    // before any change on disk.
    library = WriteWalkLibrary(u"");
    // A new library, then no document at all.
    ASSERT_TRUE(Start());
    WalkWindow("window with a new library");
    // Start with no file gave a new untitled library. Closing it leaves a window without
    // documents, whose menu bar is recorded under its own key.
    ASSERT_TRUE(Command("File.Close"));
    WalkWindow("window without documents");
    WalkMenuBar("menu bar 128");

    // A file that is no library.
    walking.chosenFiles.append({WriteText("broken.kvl", "\x01\x02 no library\n")});
    // Each appended list answers the next file dialog. Opening a file that cannot be parsed gives
    // a message instead of a window, so the command's result is not asserted.
    Command("File.Open");
    WalkWindow("window after a broken file");
    // The XML breaks off after an unclosed category element, so only part of the file is read. The
    // result of Save is not asserted, and CloseAll discards the changes.
    CloseAll();
    // A file read in part: saving over it asks first.
    walking.chosenFiles.append({WriteText("partly.kvl",
                                          "<?xml version=\"1.0\" standalone=\"yes\" ?>\n"
                                          "<library name=\"Part Library\">\n"
                                          "<category name=\"Poems\">\n</category>\n<category>\n")});
    // Opening the partly read file does give a window.
    ASSERT_TRUE(Command("File.Open"));
    Command("File.Save");
    CloseAll();

    // The earlier files left no window open, so after this open exactly one frame shows this
    // library.
    walking.chosenFiles.append({library});
    ASSERT_TRUE(Command("File.Open"));
    ASSERT_EQ(FrameCount(), 1);
    RecentFileList* recent = AppBase::Current()->GetRecentFileList();
    // Display names are read while this library is open, because the English test compares the
    // File menu's recent files with them.
    for (int i = 0; i < int(recent->GetFiles().size()); ++i)
        recentFiles.append(recent->GetDisplayName(i));
    frameTitle = ActiveFrame()->windowTitle();
    // Both panes opened and Papers shown, so the window walk below records the panes' texts and
    // the list's texts.
    ASSERT_TRUE(Command("View.FindPane"));
    ASSERT_TRUE(Command("View.LocationsPane"));
    ClickItem(CategoryItem("Papers"));
    WalkWindow("window with a library");
    WalkMenuBar("menu bar 130");
    {
        // createPopupMenu and NewButtonMenu return menus the caller owns; unique_ptr deletes them
        // when the block ends.
        const std::unique_ptr<QMenu> paneMenu(MainFrame()->createPopupMenu());
        walk.Menu("pane menu", paneMenu.get());
        CommandToolBar* standard = MainFrame()->GetBars()->StandardToolBar();
        const std::unique_ptr<QMenu> buttonMenu(standard->NewButtonMenu(0, MainFrame()));
        walk.Menu("toolbar button menu", buttonMenu.get());
    }

    // Changed by another program while unchanged here: read again.
    int messages = walking.messages.size();
    // One Yes is queued for the box that asks to read the changed file again. The wait ends once
    // that box has been recorded, and Papers is clicked again before the popups are walked.
    walking.answers.append(MsgAnswer::Yes);
    WriteWalkLibrary(u"read again");
    WaitForMessages(messages + 1);
    ClickItem(CategoryItem("Papers"));

    WalkPopupsAndDialogs();
    WalkPanes();
    WalkDiskChanges();
    // All windows are closed first, so customization is walked with no document open.
    CloseAll();
    WalkCustomization();

    // A file that is not there.
    walking.chosenFiles.append({TempPath("missing.kvl")});
    // Opening a file that does not exist gives a message holding the system's text for a missing
    // file. The result is not asserted.
    Command("File.Open");
    // An end without an exit: the next start offers what was saved automatically.
    walking.chosenFiles.append({library});
    ASSERT_TRUE(Command("File.Open"));
    ASSERT_EQ(FrameCount(), 1);
    // Marked modified so that AutoSave writes something. Crash ends the program without an exit,
    // so the next Start shows exactly one message, the offer of what was saved.
    ActiveDocument()->SetModifiedFlag(true);
    app->AutoSave();
    Crash();
    NewProgram();
    messages = walking.messages.size();
    ASSERT_TRUE(Start());
    EXPECT_EQ(walking.messages.size(), messages + 1);
}

// Tries at most five closes, so a close that does nothing cannot loop forever. Each try queues one
// No for a save prompt. Answers a close did not use are cleared, so they cannot answer a later
// question.
void TranslationWalk::CloseAll()
{
    // Unsaved changes: not saved.
    for (int i = 0; i < 5 && FrameCount() > 0; ++i) {
        walking.answers.append(MsgAnswer::No);
        Command("File.Close");
    }
    ASSERT_EQ(FrameCount(), 0);
    walking.answers.clear();
}

void TranslationWalk::WalkPopupsAndDialogs()
{
    CKarvelloView* tree = Tree();
    // Right presses with no choice: the root's popup, a category's popup and a row's popup are
    // each shown and dismissed. The keyboard-reason event then stands for the menu key.
    RightClickItem(tree->m_hRootItem);
    RightClickItem(CategoryItem("Papers"));
    RightClickRow(0);
    QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, QPoint(1, 1),
                               tree->viewport()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(tree->viewport(), &keyboard);
    Settle();

    // The entry dialogs, modeless.
    for (const char* command : {"Entry.EditAuthors", "Entry.EditDescription"}) {
        // Each command opens one of the two modeless entry dialogs. Both are checked so that
        // whichever is visible is walked, and both are hidden before the next command.
        RightClickRow(0, command);
        for (QDialog* dialog : {static_cast<QDialog*>(&List()->m_dlgAuthors),
                                static_cast<QDialog*>(&List()->m_dlgDescription)}) {
            if (dialog->isVisible())
                walk.Widget(command, dialog);
            dialog->hide();
        }
    }
    // The new-hyperlink dialog is modeless, so it can be walked while open and then hidden.
    RightClickItem(CategoryItem("Papers"), "Category.AddHyperlink");
    EXPECT_TRUE(tree->m_dlgNewLink.isVisible());
    walk.Widget("Category.AddHyperlink", &tree->m_dlgNewLink);
    tree->m_dlgNewLink.hide();
    RightClickItem(CategoryItem("Papers"), "Category.AddFile");

    // Another category's name.
    RightClickItem(CategoryItem("Papers"), "Category.Rename");
    // Renaming Papers to Links, a name another category has, brings the duplicate-name error. The
    // last visible line edit in the viewport is taken as the in-place editor.
    QLineEdit* editor = nullptr;
    for (QLineEdit* edit : tree->viewport()->findChildren<QLineEdit*>()) {
        if (edit->isVisible())
            editor = edit;
    }
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("Links"));
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();

    ASSERT_TRUE(Command("Help.About"));
    ASSERT_TRUE(Command("Window.Windows"));

    // Opening entries that cannot be opened.
    walking.openSucceeds = false;
    // With openSucceeds false, every double-clicked row of Papers fails to open and gives a
    // message. The flag is set back afterwards so later steps open normally.
    ClickItem(CategoryItem("Papers"));
    for (int row = 0; row < List()->GetRows()->rowCount(); ++row) {
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, RowCenter(row));
        Settle();
    }
    walking.openSucceeds = true;
}

void TranslationWalk::WalkPanes()
{
    // The typed "pdf" is also in DataNames, so showing it does not count as English left in
    // German.
    QTest::keyClicks(MainFrame()->GetFindPane()->Field(), QStringLiteral("pdf"));
    Settle();
    auto* locations = qobject_cast<LocationsPane*>(
        MainFrame()->findChild<QDockWidget*>(QStringLiteral("LocationsPane"))->widget());
    ASSERT_TRUE(locations);
    // The check runs in the background. IsBusy is polled for up to ten seconds before the results
    // are used.
    QTest::mouseClick(locations->CheckButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !locations->IsBusy(); }, 10000));
    WalkWindow("window with checked locations");
    // All results are selected and the `moved` folder answers the folder dialog. The wait ends
    // when the relink dialog has been shown as a modal dialog.
    locations->Results()->selectAll();
    walking.chosenFiles.append({moved});
    QTest::mouseClick(locations->FindInFolderButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return walking.modalDialogs.contains("RelinkDialog"); }, 10000));
    Settle();
    WalkWindow("window after relinking");
    // Copies lists present.pdf a second time, so the duplicates search has a result to show.
    QTest::mouseClick(locations->DuplicatesButton(), Qt::LeftButton);
    WalkWindow("window with duplicates");
}

void TranslationWalk::WalkDiskChanges()
{
    // Changed here and there: the real box offers the merge, and the conflict is shown.
    CKarvelloDoc* document = ActiveDocument();
    // Papers' first entry gets a local description, so the document differs from its file. The
    // menu bar is then walked again in this edited state.
    kvl::Category* papers = document->m_library.categories.FindByName(u"Papers");
    document->SetEntryText(papers, papers->entries.head, &kvl::FileEntry::description, u"mine");
    WalkMenuBar("menu bar 130 after an edit");
    const int messages = walking.messages.size();
    // Real message boxes for this one question, so the merge choice is offered by the real box.
    // They are switched off again as soon as the message has arrived.
    walking.realMessageBoxes = true;
    walking.answers.append(MsgAnswer::Merge);
    // The file's description "theirs" and the local "mine" edit the same field; the merge then
    // shows its conflicts dialog, which is checked below.
    WriteWalkLibrary(u"theirs");
    WaitForMessages(messages + 1);
    walking.realMessageBoxes = false;
    EXPECT_TRUE(walking.modalDialogs.contains("MergeConflictsDialog"));

    // Saving over the changed file asks first.
    Command("File.Save");

    // A sync program's conflicting copy beside the library.
    const QString copy = WriteLibrary("walk (conflicted copy 2026-12-17 101500).kvl", u"Walk Library", {});
    // The copy's name is one the conflict bar reacts to, and it is written beside walk.kvl. The
    // bar appears only once the program notices the copy, so its visibility is polled; the copy is
    // removed afterwards.
    auto* bar = ActiveFrame()->findChild<QFrame*>("conflictCopyBar");
    ASSERT_TRUE(bar);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }, 10000));
    walk.Widget("conflict copy bar", bar);
    QFile::remove(copy);
}

void TranslationWalk::WalkCustomization()
{
    // Every page is shown and every list on it gets its first row selected, so texts that depend
    // on a selection are present when the page is walked.
    ASSERT_TRUE(Command("View.Customize"));
    QPointer<CustomizeDialog> dialog = MainFrame()->GetCustomizeDialog();
    ASSERT_TRUE(dialog);
    for (int page = 0; page < dialog->Pages()->count(); ++page) {
        dialog->Pages()->setCurrentIndex(page);
        for (QListWidget* list : dialog->Pages()->widget(page)->findChildren<QListWidget*>())
            list->setCurrentRow(0);
        walk.Widget(QStringLiteral("customize page %1").arg(page), dialog);
    }
    // Ctrl+N is the key the English File menu shows for New, so choosing it for File.Open gives
    // the page a key that is already taken.
    dialog->SelectKeyCommand(QStringLiteral("File.Open"));
    dialog->SetNewKey(QKeySequence(Qt::CTRL | Qt::Key_N));
    walk.Widget("customize keyboard", dialog);
    // The queued modal answer accepts the dialog NewToolBar shows. The new toolbar is the last row
    // of the bar list, and it is deleted again.
    walking.modalAnswers.append([](QDialog*) { return int(QDialog::Accepted); });
    dialog->NewToolBar();
    dialog->BarList()->setCurrentRow(dialog->BarList()->count() - 1);
    dialog->DeleteToolBar();
    walk.Widget("customize with a toolbar of the user's", dialog);
    // Every button, answered No or Cancel where it asks.
    QList<QPointer<QPushButton>> buttons;
    // Buttons in a QDialogButtonBox are left out, so the dialog is not closed before the others
    // are clicked. QPointer is used because a click may delete a button or the dialog itself; such
    // buttons are skipped.
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (!qobject_cast<QDialogButtonBox*>(button->parentWidget()))
            buttons.append(button);
    }
    for (const QPointer<QPushButton>& button : buttons) {
        if (button && dialog) {
            button->click();
            Settle();
        }
    }
    // A button may leave a popup menu open. Any visible one is hidden so it does not catch input
    // in later steps.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(window); menu && menu->isVisible())
            menu->hide();
    }
    // The dialog may already be gone after the clicks.
    if (dialog)
        dialog->close();
    Settle();
}

} // namespace

TEST_F(TranslationWalk, EnglishShowsTheProgramsOwnTexts)
{
    // Items are expected with their & marks and tab-separated keys. A menu key the walk never
    // recorded gives an empty list and fails.
    WalkIn("en");
    const QStringList view = {"&Toolbars and Docking Windows", "&Status Bar", "&Application Look"};
    const QStringList looks = {"Windows &2000",       "Office &XP",          "&Windows XP", "Office 200&3",
                               "Visual Studio 200&5", "Visual Studio 200&8", "Office 200&7"};
    const QStringList office2007 = {"&Blue Style", "B&lack Style", "&Silver Style", "&Aqua Style"};
    const QStringList panes = {"Menu Bar", "Standard", "-", "&Find", "&Locations", "-", "Customize..."};
    const QStringList edit = {"Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"};
    const QMap<QString, QStringList> expected = {
        {"menu bar 128", {"&File", "&View", "&Help"}},
        {"menu bar 128 > File",
         {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "-", "P&rint Setup...", "-", "Recent File", "-",
          "E&xit"}},
        {"menu bar 128 > View", view},
        {"menu bar 128 > View > Toolbars and Docking Windows", panes},
        {"menu bar 128 > View > Application Look", looks},
        {"menu bar 128 > View > Application Look > Office 2007", office2007},
        {"menu bar 128 > Help", {"&About Karvello..."}},
        {"menu bar 130", {"&File", "&Edit", "&View", "&Window", "&Help"}},
        {"menu bar 130 > File",
         QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...", "-",
                     "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-"}
             + recentFiles + QStringList{"-", "E&xit"}},
        {"menu bar 130 > Edit", QStringList{"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "-"} + edit},
        {"menu bar 130 > View", view},
        {"menu bar 130 > View > Toolbars and Docking Windows", panes},
        {"menu bar 130 > View > Application Look", looks},
        {"menu bar 130 > View > Application Look > Office 2007", office2007},
        {"menu bar 130 > Window", {"&New Window", "S&plit", "-", "&1 " + frameTitle, "&Windows..."}},
        {"menu bar 130 > Help", {"&About Karvello..."}},
        {"popup (Library.Rename Library.AddCategory)", {"Rename", "Add New Category"}},
        {"popup (Category.Rename Category.Delete Category.AddFile Category.AddHyperlink)",
         {"Rename This Category", "Delete This Category", "Add New File", "Add a hyperlink"}},
        {"popup (Entry.EditAuthors Entry.EditDescription Entry.Delete)",
         {"Edit authors", "Edit Discreption", "Delete"}},
        {"popup (Edit.Cut Edit.Copy Edit.Paste)", edit},
    };
    // Only the menus listed here are compared; other menus the walk recorded are left to the other
    // tests.
    for (auto menu = expected.cbegin(); menu != expected.cend(); ++menu)
        EXPECT_EQ(walk.menus.value(menu.key()), menu.value()) << menu.key().toStdString();

    // Texts of the dialogs, panes and messages, as written.
    const QSet<QString> lines = Lines(walk.shown);
    // Each text must appear as one whole line somewhere in what was shown.
    for (const char* text :
         {"Ready", "Standard", "Customize...", "Untitled Library1", "Name", "Author", "Discreption",
          "Location", "Edit authors", "Add a hyperlink", "Name for this hyperlink", "About Karvello",
          "Karvello, Version 1.0", "Select your Files", "Save changes to walk.kvl?", "Create a new document",
          "Open this document", "Activate this window", "Quit the application; prompts to save documents"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(text))) << text;
    // The expected parse message joins the native folder and the file name with QDir::separator.
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(TempPath(QString())));
    for (const QString& text :
         {QString("Cannot rename this category: A category with the name you specified already exists. "
                  "Specify a different name."),
          "Parsing " + folder + QDir::separator() + "broken.kvl failed.",
          QString("Walk Library(Papers)-Add new hyperlink"), QString("Walk Library-Editing authors"),
          QString("Walk Library-Editing description"), QString("Authors of present.pdf"),
          QString("Description of present.pdf")})
        EXPECT_TRUE(lines.contains(text)) << text.toStdString();
}

TEST_F(TranslationWalk, NoMenuGivesTwoItemsOneAccelerator)
{
    // Both languages are walked in turn. For each menu, the first item seen with a letter is
    // remembered, so a failure names both items that share it; items without an accelerator are
    // skipped. Menu bar titles are checked as well, since WalkMenuBar records them as a menu.
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        WalkIn(language);
        for (auto menu = walk.menus.cbegin(); menu != walk.menus.cend(); ++menu) {
            QMap<QString, QString> taken;
            for (const QString& item : menu.value()) {
                const QString letter = Accelerator(item);
                if (letter.isEmpty())
                    continue;
                EXPECT_FALSE(taken.contains(letter))
                    << menu.key().toStdString() << ": " << taken.value(letter).toStdString() << " and "
                    << item.toStdString() << " share " << letter.toStdString();
                taken.insert(letter, item);
            }
        }
    }
}

TEST_F(TranslationWalk, GermanLeavesNoTextInEnglish)
{
    // English is walked first to learn which lines are English texts. Each German line found among
    // them fails unless SameInEveryLanguage allows it, as it does for "Standard" or a file name.
    // The failure prints the raw line with its & marks.
    WalkIn("en");
    const QSet<QString> english = Lines(walk.shown);
    WalkIn("de");
    for (const ShownText& shown : walk.shown) {
        for (const QString& line : shown.text.split(QLatin1Char('\n'))) {
            const QString plain = PlainText(line);
            if (english.contains(plain) && !SameInEveryLanguage(plain))
                ADD_FAILURE() << shown.where.toStdString() << ": " << line.toStdString();
        }
    }
}
