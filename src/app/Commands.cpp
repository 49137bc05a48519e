#include "app/Commands.h"

#include "app/AppIcons.h"
#include "platform/CommandIds.h"
#include "platform/CommandRouter.h"

#include <QAction>

namespace {

struct Command {
    int id;
    const char* text;
    const char* prompt;  // status bar prompt, then the tooltip after a line feed
    QList<QKeySequence> keys;
    const char* image = nullptr;  // the name of its picture, where it has one
};

} // namespace

void AddCommands(CommandRouter& router)
{
    const QList<Command> commands = {
        {ID_FILE_NEW, "&New\tCtrl+N", "Create a new document\nNew", {QKeySequence(Qt::CTRL | Qt::Key_N)}, "new"},
        {ID_FILE_OPEN, "&Open...\tCtrl+O", "Open an existing document\nOpen",
         {QKeySequence(Qt::CTRL | Qt::Key_O)}, "open"},
        {ID_FILE_CLOSE, "&Close", "Close the active document\nClose", {}},
        {ID_FILE_SAVE, "&Save\tCtrl+S", "Save the active document\nSave",
         {QKeySequence(Qt::CTRL | Qt::Key_S)}, "save"},
        {ID_FILE_SAVE_AS, "Save &As...", "Save the active document with a new name\nSave As", {}},
        {ID_FILE_PRINT, "&Print...\tCtrl+P", "Print the active document\nPrint",
         {QKeySequence(Qt::CTRL | Qt::Key_P)}, "print"},
        {ID_FILE_PRINT_PREVIEW, "Print Pre&view", "Display full pages\nPrint Preview", {}},
        {ID_FILE_PRINT_SETUP, "P&rint Setup...",
         "Change the printer and printing options\nPrint Setup", {}},
        {ID_APP_EXIT, "E&xit", "Quit the application; prompts to save documents\nExit", {}},
        {ID_EDIT_UNDO, "&Undo\tCtrl+Z", "Undo the last action\nUndo",
         {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}, "undo"},
        {ID_EDIT_REDO, "&Redo\tCtrl+Y", "Redo the previously undone action\nRedo",
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, "redo"},
        {ID_EDIT_CUT, "Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard\nCut",
         {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}, "cut"},
        {ID_EDIT_COPY, "&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard\nCopy",
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}, "copy"},
        {ID_EDIT_PASTE, "&Paste\tCtrl+V", "Insert Clipboard contents\nPaste",
         {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}, "paste"},
        {ID_EDIT_FIND, "&Find...\tCtrl+F", "Find entries of the active library\nFind",
         {QKeySequence(Qt::CTRL | Qt::Key_F)}},
        {ID_VIEW_CUSTOMIZE, "Customize...", "", {}},
        {ID_VIEW_STATUS_BAR, "&Status Bar", "Show or hide the status bar\nToggle Status Bar", {}},
        {ID_VIEW_FIND_PANE, "&Find", "Show or hide the Find pane\nFind", {}},
        {ID_VIEW_LOCATIONS_PANE, "&Locations",
         "Show or hide the Locations pane: missing files and dead links\nLocations", {}},
        {ID_VIEW_APPLOOK_WIN_2000, "Windows &2000", "", {}},
        {ID_VIEW_APPLOOK_OFF_XP, "Office &XP", "", {}},
        {ID_VIEW_APPLOOK_WIN_XP, "&Windows XP", "", {}},
        {ID_VIEW_APPLOOK_OFF_2003, "Office 200&3", "", {}},
        {ID_VIEW_APPLOOK_VS_2005, "Visual Studio 200&5", "", {}},
        {ID_VIEW_APPLOOK_VS_2008, "Visual Studio 200&8", "", {}},
        {ID_VIEW_APPLOOK_OFF_2007_BLUE, "&Blue Style", "", {}},
        {ID_VIEW_APPLOOK_OFF_2007_BLACK, "B&lack Style", "", {}},
        {ID_VIEW_APPLOOK_OFF_2007_SILVER, "&Silver Style", "", {}},
        {ID_VIEW_APPLOOK_OFF_2007_AQUA, "&Aqua Style", "", {}},
        {ID_WINDOW_NEW, "&New Window", "Open another window for the active document\nNew Window",
         {}},
        {ID_WINDOW_SPLIT, "S&plit", "Split the active window into panes\nSplit", {}},
        {ID_WINDOW_MANAGER, "&Windows...", "", {}},
        {ID_APP_ABOUT, "&About Karvello...",
         "Display program information, version number and copyright\nAbout", {}, "about"},
        {ID_NEXT_PANE, "Next Pane", "Switch to the next window pane\nNext Pane",
         {QKeySequence(Qt::Key_F6)}},
        {ID_PREV_PANE, "Previous Pane", "Switch back to the previous window pane\nPrevious Pane",
         {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
    };
    for (const Command& command : commands) {
        QAction* action = router.Add(command.id, QString::fromUtf8(command.text),
                                     QString::fromUtf8(command.prompt), command.keys);
        if (command.image)
            action->setIcon(AppIcon(QLatin1String(command.image)));
    }
    for (int id = ID_FILE_MRU_FILE1; id < ID_FILE_MRU_FILE1 + kRecentFileCount; ++id)
        router.Add(id, QStringLiteral("Recent File"), QStringLiteral("Open this document"));
}

ToolButtonList StandardToolBarButtons()
{
    ToolButtonList buttons = ToButtons({ID_FILE_NEW, ID_FILE_OPEN,  ID_FILE_SAVE,  kSeparator,    ID_EDIT_CUT,
                                        ID_EDIT_COPY, ID_EDIT_PASTE, kSeparator,   ID_FILE_PRINT, ID_APP_ABOUT});
    // Offered on the toolbar's own list of buttons, switched off at first.
    for (int id : {ID_EDIT_UNDO, ID_EDIT_REDO}) {
        ToolButtonSpec button;
        button.id = id;
        button.hidden = true;
        buttons.append(button);
    }
    return buttons;
}

QList<int> BasicCommands()
{
    return {ID_FILE_NEW,
            ID_FILE_OPEN,
            ID_FILE_SAVE,
            ID_FILE_PRINT,
            ID_APP_EXIT,
            ID_EDIT_CUT,
            ID_EDIT_PASTE,
            ID_EDIT_UNDO,
            ID_EDIT_REDO,
            ID_APP_ABOUT,
            ID_VIEW_STATUS_BAR,
            ID_VIEW_TOOLBAR,
            ID_VIEW_FIND_PANE,  // the panes are listed beside the bars, which are always shown
            ID_VIEW_LOCATIONS_PANE,
            ID_VIEW_APPLOOK_OFF_2003,
            ID_VIEW_APPLOOK_VS_2005,
            ID_VIEW_APPLOOK_OFF_2007_BLUE,
            ID_VIEW_APPLOOK_OFF_2007_SILVER,
            ID_VIEW_APPLOOK_OFF_2007_BLACK,
            ID_VIEW_APPLOOK_OFF_2007_AQUA,
            ID_VIEW_APPLOOK_WINDOWS_7};
}
