#include "app/Commands.h"

#include "app/AppIcons.h"
#include "platform/ActionManager.h"
#include "platform/CommandIds.h"

#include <QAction>

namespace {

struct Command {
    const char* id;
    int number;  // what earlier versions stored for it
    const char* text;
    const char* prompt;  // status bar prompt, then the tooltip after a line feed
    QList<QKeySequence> keys;
    const char* image = nullptr;  // the name of its picture, where it has one
};

} // namespace

void AddCommands(ActionManager& actions)
{
    const QList<Command> commands = {
        {"File.New", ID_FILE_NEW, "&New\tCtrl+N", "Create a new document\nNew", {QKeySequence(Qt::CTRL | Qt::Key_N)}, "new"},
        {"File.Open", ID_FILE_OPEN, "&Open...\tCtrl+O", "Open an existing document\nOpen",
         {QKeySequence(Qt::CTRL | Qt::Key_O)}, "open"},
        {"File.Close", ID_FILE_CLOSE, "&Close", "Close the active document\nClose", {}},
        {"File.Save", ID_FILE_SAVE, "&Save\tCtrl+S", "Save the active document\nSave",
         {QKeySequence(Qt::CTRL | Qt::Key_S)}, "save"},
        {"File.SaveAs", ID_FILE_SAVE_AS, "Save &As...", "Save the active document with a new name\nSave As", {}},
        {"File.Print", ID_FILE_PRINT, "&Print...\tCtrl+P", "Print the active document\nPrint",
         {QKeySequence(Qt::CTRL | Qt::Key_P)}, "print"},
        {"File.PrintPreview", ID_FILE_PRINT_PREVIEW, "Print Pre&view", "Display full pages\nPrint Preview", {}},
        {"File.PrintSetup", ID_FILE_PRINT_SETUP, "P&rint Setup...",
         "Change the printer and printing options\nPrint Setup", {}},
        {"File.Exit", ID_APP_EXIT, "E&xit", "Quit the application; prompts to save documents\nExit", {}},
        {"Edit.Undo", ID_EDIT_UNDO, "&Undo\tCtrl+Z", "Undo the last action\nUndo",
         {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
        {"Edit.Redo", 0, "&Redo\tCtrl+Y", "Redo the previously undone action\nRedo",
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, "redo"},
        {"Edit.Cut", ID_EDIT_CUT, "Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard\nCut",
         {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}, "cut"},
        {"Edit.Copy", ID_EDIT_COPY, "&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard\nCopy",
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}, "copy"},
        {"Edit.Paste", ID_EDIT_PASTE, "&Paste\tCtrl+V", "Insert Clipboard contents\nPaste",
         {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}, "paste"},
        {"Edit.Find", ID_EDIT_FIND, "&Find...\tCtrl+F", "Find entries of the active library\nFind",
         {QKeySequence(Qt::CTRL | Qt::Key_F)}},
        {"View.Customize", ID_VIEW_CUSTOMIZE, "Customize...", "", {}},
        {"View.StatusBar", ID_VIEW_STATUS_BAR, "&Status Bar", "Show or hide the status bar\nToggle Status Bar", {}},
        {"View.FindPane", ID_VIEW_FIND_PANE, "&Find", "Show or hide the Find pane\nFind", {}},
        {"View.LocationsPane", ID_VIEW_LOCATIONS_PANE, "&Locations",
         "Show or hide the Locations pane: missing files and dead links\nLocations", {}},
        {"View.Look.Windows2000", ID_VIEW_APPLOOK_WIN_2000, "Windows &2000", "", {}},
        {"View.Look.OfficeXP", ID_VIEW_APPLOOK_OFF_XP, "Office &XP", "", {}},
        {"View.Look.WindowsXP", ID_VIEW_APPLOOK_WIN_XP, "&Windows XP", "", {}},
        {"View.Look.Office2003", ID_VIEW_APPLOOK_OFF_2003, "Office 200&3", "", {}},
        {"View.Look.VisualStudio2005", ID_VIEW_APPLOOK_VS_2005, "Visual Studio 200&5", "", {}},
        {"View.Look.VisualStudio2008", ID_VIEW_APPLOOK_VS_2008, "Visual Studio 200&8", "", {}},
        {"View.Look.Office2007Blue", ID_VIEW_APPLOOK_OFF_2007_BLUE, "&Blue Style", "", {}},
        {"View.Look.Office2007Black", ID_VIEW_APPLOOK_OFF_2007_BLACK, "B&lack Style", "", {}},
        {"View.Look.Office2007Silver", ID_VIEW_APPLOOK_OFF_2007_SILVER, "&Silver Style", "", {}},
        {"View.Look.Office2007Aqua", ID_VIEW_APPLOOK_OFF_2007_AQUA, "&Aqua Style", "", {}},
        {"Window.New", ID_WINDOW_NEW, "&New Window", "Open another window for the active document\nNew Window",
         {}},
        {"Window.Split", ID_WINDOW_SPLIT, "S&plit", "Split the active window into panes\nSplit", {}},
        {"Window.Windows", ID_WINDOW_MANAGER, "&Windows...", "", {}},
        {"Help.About", ID_APP_ABOUT, "&About Karvello...",
         "Display program information, version number and copyright\nAbout", {}, "about"},
        {"Window.NextPane", ID_NEXT_PANE, "Next Pane", "Switch to the next window pane\nNext Pane",
         {QKeySequence(Qt::Key_F6)}},
        {"Window.PreviousPane", ID_PREV_PANE, "Previous Pane", "Switch back to the previous window pane\nPrevious Pane",
         {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
        // The tree's and the list's popups; no key until a user gives them one.
        {"Library.Rename", ID_RENAME_LIBRARY, "Rename", "", {}},
        {"Library.AddCategory", ID_ADD_CATEGORY, "Add New Category", "", {}},
        {"Category.Rename", ID_RENAME_CATEGORY, "Rename This Category", "", {}},
        {"Category.Delete", ID_DELETE_CATEGORY, "Delete This Category", "", {}},
        {"Category.AddFile", ID_ADD_FILE, "Add New File", "", {}},
        {"Category.AddHyperlink", ID_ADD_HYPERLINK, "Add a hyperlink", "", {}},
        {"Entry.EditAuthors", ID_EDIT_AUTHORS, "Edit authors", "", {}},
        {"Entry.EditDescription", ID_EDIT_DISCREPTION, "Edit Discreption", "", {}},
        {"Entry.Delete", ID_DELETE_ENTRY, "Delete", "", {}},
    };
    for (const Command& command : commands) {
        QAction* action = actions.Add(QLatin1String(command.id), command.number, QString::fromUtf8(command.text),
                                      QString::fromUtf8(command.prompt), command.keys);
        if (command.image)
            action->setIcon(AppIcon(QLatin1String(command.image)));
    }
    for (int i = 0; i < kRecentFileCount; ++i)
        actions.Add(RecentFileCommand(i), ID_FILE_MRU_FILE1 + i, QStringLiteral("Recent File"),
                    QStringLiteral("Open this document"));
}

QString RecentFileCommand(int index)
{
    return QStringLiteral("File.RecentFile%1").arg(index + 1);
}

ToolButtonList StandardToolBarButtons()
{
    ToolButtonList buttons = ToButtons({"File.New", "File.Open", "File.Save", kSeparator, "Edit.Cut",
                                        "Edit.Copy", "Edit.Paste", kSeparator, "File.Print", "Help.About"});
    // Offered on the toolbar's own list of buttons, switched off at first.
    for (const char* id : {"Edit.Undo", "Edit.Redo"}) {
        ToolButtonSpec button;
        button.id = QLatin1String(id);
        button.hidden = true;
        buttons.append(button);
    }
    return buttons;
}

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
