#pragma once
// The main window's commands: their menu texts, status bar prompts, tooltips and
// accelerators, as actions of the router.
class CommandRouter;

// Files on the File menu's recent-file list.
constexpr int kRecentFileCount = 4;

void AddCommands(CommandRouter& router);
