#pragma once
// The workspace state that the bars, keys, menus and panes keep between runs, beside the
// window's placement and the bars' layout. A stored value that no longer fits (an
// unknown command, a damaged entry) is dropped for the defaults. Commands stored by
// number, as earlier versions did, are read and written back by their ids.
class BarManager;
class ActionManager;
class CustomMenus;
class PersonalMenus;
class QJsonObject;
class QSettings;
class QString;

struct WorkspaceParts {
    BarManager* bars;
    ActionManager* actions;
    PersonalMenus* menus;
    CustomMenus* customMenus;
};

// Reads the toolbars, menus, keys, menu usage and options (not the layout: the toolbars
// must exist before it is restored).
void LoadWorkspace(const QSettings& settings, const WorkspaceParts& parts);
// Writes them, leaving values that did not change untouched.
void SaveWorkspace(QSettings& settings, const WorkspaceParts& parts);

// The options of a dock pane (what it checks, ...), kept under its name; an empty
// object when none are stored.
QJsonObject LoadPaneOptions(const QString& pane);
void SavePaneOptions(const QString& pane, const QJsonObject& options);
