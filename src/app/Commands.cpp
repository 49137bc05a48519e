/*
 * Turns a fixed table of commands into actions of the action manager, then adds the recent-file
 * commands, and supplies the id lists that the Standard toolbar and personalised menus start from.
 * Menu texts and prompts are stored untranslated and translated once, when AddCommands runs, so
 * they stay in the language active at that moment. The recent-file commands get ids and numbers
 * derived from their position, and RecentFileCommand is what names them. StandardToolBarButtons
 * and BasicCommands only name ids, so each id must match a string in AddCommands' table for a
 * command to exist behind it.
 */
#include "app/Commands.h"

#include "app/AppIcons.h"
#include "platform/ActionManager.h"
#include "platform/CommandIds.h"

#include <QAction>
#include <QCoreApplication>

namespace {

// One row of the command table, read only inside AddCommands; `keys` and `image` may be left out
// of a row, giving no shortcut and no icon.
struct Command {
    const char* id;
    // Passed on to ActionManager::Add as the command's number; CustomMenus::Load sends stored
    // values through the action manager to get ids back.
    int number;  // what earlier versions stored for it
    // In English; both are translated when the command is added.
    const char* text;
    // An empty string stands for no prompt; the part after the line feed is the short tooltip, so
    // "Create a new document\nNew" shows "New" as its tooltip.
    const char* prompt;  // status bar prompt, then the tooltip after a line feed
    // Every sequence listed binds the command; Undo, for example, answers both Ctrl+Z and
    // Alt+Backspace. The "\tCtrl+Z" part of a menu text only displays the shortcut beside the item
    // and binds nothing.
    QList<QKeySequence> keys;
    const char* image = nullptr;  // the name of its picture, where it has one
};

} // namespace

// Registers every table row and then kRecentFileCount recent-file commands; call it only after the
// translators are installed, since the texts are translated here once.
void AddCommands(ActionManager& actions)
{
    // QT_TRANSLATE_NOOP only marks a string for the translators' tools and leaves it as plain
    // English, so translation happens in the loop below. The `//:` lines are notes shown to
    // translators beside the string that follows.
    const QList<Command> commands = {
        {"File.New", ID_FILE_NEW, QT_TRANSLATE_NOOP("Commands", "&New\tCtrl+N"),
         QT_TRANSLATE_NOOP("Commands", "Create a new document\nNew"),
         {QKeySequence(Qt::CTRL | Qt::Key_N)}, "new"},
        {"File.Open", ID_FILE_OPEN, QT_TRANSLATE_NOOP("Commands", "&Open...\tCtrl+O"),
         QT_TRANSLATE_NOOP("Commands", "Open an existing document\nOpen"),
         {QKeySequence(Qt::CTRL | Qt::Key_O)}, "open"},
        {"File.Close", ID_FILE_CLOSE, QT_TRANSLATE_NOOP("Commands", "&Close"),
         QT_TRANSLATE_NOOP("Commands", "Close the active document\nClose"), {}},
        {"File.Save", ID_FILE_SAVE, QT_TRANSLATE_NOOP("Commands", "&Save\tCtrl+S"),
         QT_TRANSLATE_NOOP("Commands", "Save the active document\nSave"),
         {QKeySequence(Qt::CTRL | Qt::Key_S)}, "save"},
        {"File.SaveAs", ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("Commands", "Save &As..."),
         QT_TRANSLATE_NOOP("Commands", "Save the active document with a new name\nSave As"), {}},
        {"File.Print", ID_FILE_PRINT, QT_TRANSLATE_NOOP("Commands", "&Print...\tCtrl+P"),
         QT_TRANSLATE_NOOP("Commands", "Print the active document\nPrint"),
         {QKeySequence(Qt::CTRL | Qt::Key_P)}, "print"},
        {"File.PrintPreview", ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("Commands", "Print Pre&view"),
         QT_TRANSLATE_NOOP("Commands", "Display full pages\nPrint Preview"), {}},
        {"File.PrintSetup", ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("Commands", "P&rint Setup..."),
         QT_TRANSLATE_NOOP("Commands", "Change the printer and printing options\nPrint Setup"), {}},
        {"File.Exit", ID_APP_EXIT, QT_TRANSLATE_NOOP("Commands", "E&xit"),
         QT_TRANSLATE_NOOP("Commands", "Quit the application; prompts to save documents\nExit"), {}},
        {"Edit.Undo", ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Commands", "&Undo\tCtrl+Z"),
         QT_TRANSLATE_NOOP("Commands", "Undo the last action\nUndo"),
         {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
        {"Edit.Redo", 0, QT_TRANSLATE_NOOP("Commands", "&Redo\tCtrl+Y"),
         QT_TRANSLATE_NOOP("Commands", "Redo the previously undone action\nRedo"),
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, "redo"},
        {"Edit.Cut", ID_EDIT_CUT, QT_TRANSLATE_NOOP("Commands", "Cu&t\tCtrl+X"),
         QT_TRANSLATE_NOOP("Commands", "Cut the selection and put it on the Clipboard\nCut"),
         {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}, "cut"},
        {"Edit.Copy", ID_EDIT_COPY, QT_TRANSLATE_NOOP("Commands", "&Copy\tCtrl+C"),
         QT_TRANSLATE_NOOP("Commands", "Copy the selection and put it on the Clipboard\nCopy"),
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}, "copy"},
        {"Edit.Paste", ID_EDIT_PASTE, QT_TRANSLATE_NOOP("Commands", "&Paste\tCtrl+V"),
         QT_TRANSLATE_NOOP("Commands", "Insert Clipboard contents\nPaste"),
         {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}, "paste"},
        {"Edit.Find", ID_EDIT_FIND, QT_TRANSLATE_NOOP("Commands", "&Find...\tCtrl+F"),
         QT_TRANSLATE_NOOP("Commands", "Find entries of the active library\nFind"),
         {QKeySequence(Qt::CTRL | Qt::Key_F)}},
        {"View.Customize", ID_VIEW_CUSTOMIZE, QT_TRANSLATE_NOOP("Commands", "Customize..."), "", {}},
        {"View.StatusBar", ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Commands", "&Status Bar"),
         QT_TRANSLATE_NOOP("Commands", "Show or hide the status bar\nToggle Status Bar"), {}},
        //: Shows or hides the pane that finds entries.
        {"View.FindPane", ID_VIEW_FIND_PANE, QT_TRANSLATE_NOOP("Commands", "&Find"),
         QT_TRANSLATE_NOOP("Commands", "Show or hide the Find pane\nFind"), {}},
        {"View.LocationsPane", ID_VIEW_LOCATIONS_PANE, QT_TRANSLATE_NOOP("Commands", "&Locations"),
         QT_TRANSLATE_NOOP("Commands", "Show or hide the Locations pane: missing files and dead links\n"
                                       "Locations"),
         {}},
        // The looks' names are product names, the same in every language.
        {"View.Look.Windows2000", ID_VIEW_APPLOOK_WIN_2000, "Windows &2000", "", {}},
        {"View.Look.OfficeXP", ID_VIEW_APPLOOK_OFF_XP, "Office &XP", "", {}},
        {"View.Look.WindowsXP", ID_VIEW_APPLOOK_WIN_XP, "&Windows XP", "", {}},
        {"View.Look.Office2003", ID_VIEW_APPLOOK_OFF_2003, "Office 200&3", "", {}},
        {"View.Look.VisualStudio2005", ID_VIEW_APPLOOK_VS_2005, "Visual Studio 200&5", "", {}},
        {"View.Look.VisualStudio2008", ID_VIEW_APPLOOK_VS_2008, "Visual Studio 200&8", "", {}},
        {"View.Look.Office2007Blue", ID_VIEW_APPLOOK_OFF_2007_BLUE,
         QT_TRANSLATE_NOOP("Commands", "&Blue Style"), "", {}},
        {"View.Look.Office2007Black", ID_VIEW_APPLOOK_OFF_2007_BLACK,
         QT_TRANSLATE_NOOP("Commands", "B&lack Style"), "", {}},
        {"View.Look.Office2007Silver", ID_VIEW_APPLOOK_OFF_2007_SILVER,
         QT_TRANSLATE_NOOP("Commands", "&Silver Style"), "", {}},
        {"View.Look.Office2007Aqua", ID_VIEW_APPLOOK_OFF_2007_AQUA,
         QT_TRANSLATE_NOOP("Commands", "&Aqua Style"), "", {}},
        {"Window.New", ID_WINDOW_NEW, QT_TRANSLATE_NOOP("Commands", "&New Window"),
         QT_TRANSLATE_NOOP("Commands", "Open another window for the active document\nNew Window"), {}},
        {"Window.Split", ID_WINDOW_SPLIT, QT_TRANSLATE_NOOP("Commands", "S&plit"),
         QT_TRANSLATE_NOOP("Commands", "Split the active window into panes\nSplit"), {}},
        {"Window.Windows", ID_WINDOW_MANAGER, QT_TRANSLATE_NOOP("Commands", "&Windows..."), "", {}},
        {"Help.About", ID_APP_ABOUT, QT_TRANSLATE_NOOP("Commands", "&About Karvello..."),
         QT_TRANSLATE_NOOP("Commands", "Display program information, version number and copyright\nAbout"),
         {}, "about"},
        {"Window.NextPane", ID_NEXT_PANE, QT_TRANSLATE_NOOP("Commands", "Next Pane"),
         QT_TRANSLATE_NOOP("Commands", "Switch to the next window pane\nNext Pane"),
         {QKeySequence(Qt::Key_F6)}},
        {"Window.PreviousPane", ID_PREV_PANE, QT_TRANSLATE_NOOP("Commands", "Previous Pane"),
         QT_TRANSLATE_NOOP("Commands", "Switch back to the previous window pane\nPrevious Pane"),
         {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
        // The tree's and the list's popups; no key until a user gives them one.
        //: Renames the library.
        {"Library.Rename", ID_RENAME_LIBRARY, QT_TRANSLATE_NOOP("Commands", "Rename"), "", {}},
        {"Library.AddCategory", ID_ADD_CATEGORY, QT_TRANSLATE_NOOP("Commands", "Add New Category"), "", {}},
        {"Category.Rename", ID_RENAME_CATEGORY,
         QT_TRANSLATE_NOOP("Commands", "Rename This Category"), "", {}},
        {"Category.Delete", ID_DELETE_CATEGORY,
         QT_TRANSLATE_NOOP("Commands", "Delete This Category"), "", {}},
        {"Category.AddFile", ID_ADD_FILE, QT_TRANSLATE_NOOP("Commands", "Add New File"), "", {}},
        {"Category.AddHyperlink", ID_ADD_HYPERLINK, QT_TRANSLATE_NOOP("Commands", "Add a hyperlink"), "", {}},
        {"Entry.EditAuthors", ID_EDIT_AUTHORS, QT_TRANSLATE_NOOP("Commands", "Edit authors"), "", {}},
        {"Entry.EditDescription", ID_EDIT_DISCREPTION,
         QT_TRANSLATE_NOOP("Commands", "Edit Discreption"), "", {}},
        //: Deletes the entry.
        {"Entry.Delete", ID_DELETE_ENTRY, QT_TRANSLATE_NOOP("Commands", "Delete"), "", {}},
    };
    // Both strings go through the "Commands" context, the same one that QT_TRANSLATE_NOOP marked
    // them with. Look names that were not marked have no translation, so translate hands them back
    // unchanged.
    for (const Command& command : commands) {
        // Texts in the language of the translators installed at start-up.
        QAction* action = actions.Add(QLatin1String(command.id), command.number,
                                      QCoreApplication::translate("Commands", command.text),
                                      QCoreApplication::translate("Commands", command.prompt), command.keys);
        // A null image name means the action gets no icon here; otherwise the name is looked up
        // through AppIcon.
        if (command.image)
            action->setIcon(AppIcon(QLatin1String(command.image)));
    }
    // Numbers run upward from ID_FILE_MRU_FILE1. For i = 2 the id is "File.RecentFile3" and the
    // number is ID_FILE_MRU_FILE1 + 2. All four commands share the placeholder text.
    for (int i = 0; i < kRecentFileCount; ++i)
        actions.Add(RecentFileCommand(i), ID_FILE_MRU_FILE1 + i, RecentFileText(),
                    QCoreApplication::translate("Commands", "Open this document"));
}

// Translated on every call, so it follows whichever translator is installed at that moment, unlike
// the texts AddCommands fixes once.
QString RecentFileText()
{
    return QCoreApplication::translate("Commands", "Recent File");
}

// The index counts from 0 but the name counts from 1: index 0 gives "File.RecentFile1", and index
// 3 gives "File.RecentFile4".
QString RecentFileCommand(int index)
{
    return QStringLiteral("File.RecentFile%1").arg(index + 1);
}

// ToButtons turns the ids into specs, and kSeparator, an empty id, becomes a separator. This gives
// ten entries, two of them separators. Undo and Redo are then appended, so the list has twelve
// entries and the two hidden ones sit after "Help.About".
ToolButtonList StandardToolBarButtons()
{
    ToolButtonList buttons = ToButtons({"File.New", "File.Open", "File.Save", kSeparator, "Edit.Cut",
                                        "Edit.Copy", "Edit.Paste", kSeparator, "File.Print", "Help.About"});
    // Offered on the toolbar's own list of buttons, switched off at first.
    for (const char* id : {"Edit.Undo", "Edit.Redo"}) {
        // A default spec has the default look, its own picture and no user image; only `hidden` is
        // changed, so ButtonWidget returns null for these two until they are switched on.
        ToolButtonSpec button;
        button.id = QLatin1String(id);
        button.hidden = true;
        buttons.append(button);
    }
    return buttons;
}

// Plain id strings, compared against the ids AddCommands registers. Commands left out of this
// list, such as "Edit.Copy" or "File.SaveAs", are not in the always-shown set.
QStringList BasicCommands()
{
    return {"File.New",
            "File.Open",
            "File.Save",
            "File.Print",
            "File.Exit",
            "Edit.Cut",
            "Edit.Paste",
            "Edit.Undo",
            "Edit.Redo",
            "Help.About",
            "View.StatusBar",
            "View.FindPane",  // the panes are listed beside the bars, which are always shown
            "View.LocationsPane",
            "View.Look.Office2003",
            "View.Look.VisualStudio2005",
            "View.Look.Office2007Blue",
            "View.Look.Office2007Silver",
            "View.Look.Office2007Black",
            "View.Look.Office2007Aqua",
            "View.Look.Windows7"};
}
