#pragma once
// The main window's commands: their menu texts, status bar prompts, tooltips, images
// and accelerators, as actions of the router; and the lists of command ids that the
// bars start with.
#include "app/CommandToolBar.h"

#include <QList>

class CommandRouter;

// Files on the File menu's recent-file list.
constexpr int kRecentFileCount = 4;
// In a list of command ids: a separator.
constexpr int kSeparator = 0;

void AddCommands(CommandRouter& router);

// The Standard toolbar's buttons as it is first shown.
ToolButtonList StandardToolBarButtons();
// The commands that personalised menus always show.
QList<int> BasicCommands();
