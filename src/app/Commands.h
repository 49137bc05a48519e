#pragma once
// The main window's commands: their menu texts, status bar prompts, tooltips, images
// and accelerators, as actions of the action manager; and the lists of command ids
// that the bars start with.
#include "app/CommandToolBar.h"

#include <QString>
#include <QStringList>

class ActionManager;

// Files on the File menu's recent-file list.
constexpr int kRecentFileCount = 4;
// In a list of command ids: a separator.
inline const QString kSeparator;

void AddCommands(ActionManager& actions);

// The command of the recent-file list's item `index` (from 0).
QString RecentFileCommand(int index);
// The text of the list's first item while the list is empty.
QString RecentFileText();
// The Standard toolbar's buttons as it is first shown.
ToolButtonList StandardToolBarButtons();
// The commands that personalised menus always show.
QStringList BasicCommands();
