#include "app/Commands.h"

#include "platform/CommandIds.h"
#include "platform/CommandRouter.h"

#include <QAction>

namespace {

struct Command {
    int id;
    const char* text;
    const char* prompt;  // status bar prompt, then the tooltip after a line feed
    QList<QKeySequence> keys;
};

} // namespace

void AddCommands(CommandRouter& router)
{
    const QList<Command> commands = {
        {ID_FILE_NEW, "&New\tCtrl+N", "Create a new document\nNew", {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {ID_FILE_OPEN, "&Open...\tCtrl+O", "Open an existing document\nOpen",
         {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {ID_FILE_CLOSE, "&Close", "Close the active document\nClose", {}},
        {ID_FILE_SAVE, "&Save\tCtrl+S", "Save the active document\nSave",
         {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {ID_FILE_SAVE_AS, "Save &As...", "Save the active document with a new name\nSave As", {}},
        {ID_FILE_PRINT, "&Print...\tCtrl+P", "Print the active document\nPrint",
         {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {ID_FILE_PRINT_PREVIEW, "Print Pre&view", "Display full pages\nPrint Preview", {}},
        {ID_FILE_PRINT_SETUP, "P&rint Setup...",
         "Change the printer and printing options\nPrint Setup", {}},
        {ID_APP_EXIT, "E&xit", "Quit the application; prompts to save documents\nExit", {}},
        {ID_EDIT_UNDO, "&Undo\tCtrl+Z", "Undo the last action\nUndo",
         {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
        {ID_EDIT_CUT, "Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard\nCut",
         {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}},
        {ID_EDIT_COPY, "&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard\nCopy",
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {ID_EDIT_PASTE, "&Paste\tCtrl+V", "Insert Clipboard contents\nPaste",
         {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
        {ID_VIEW_CUSTOMIZE, "Customize...", "", {}},
        {ID_VIEW_STATUS_BAR, "&Status Bar", "Show or hide the status bar\nToggle Status Bar", {}},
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
         "Display program information, version number and copyright\nAbout", {}},
        {ID_NEXT_PANE, "Next Pane", "Switch to the next window pane\nNext Pane",
         {QKeySequence(Qt::Key_F6)}},
        {ID_PREV_PANE, "Previous Pane", "Switch back to the previous window pane\nPrevious Pane",
         {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
    };
    for (const Command& command : commands)
        router.Add(command.id, QString::fromUtf8(command.text), QString::fromUtf8(command.prompt),
                   command.keys);
    for (int id = ID_FILE_MRU_FILE1; id < ID_FILE_MRU_FILE1 + kRecentFileCount; ++id)
        router.Add(id, QStringLiteral("Recent File"), QStringLiteral("Open this document"));
}
