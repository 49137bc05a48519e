#pragma once
// "Customize": the modeless dialog in which users arrange commands, toolbars, keys
// and menus. While it is open the bars are in customisation mode (buttons move and
// offer their own menu without Alt).
#include <QDialog>
#include <QList>
#include <QStringList>

class BarManager;
class ActionManager;
class CommandToolBar;
class CustomMenus;
struct MenuEntry;
class PersonalMenus;
class QCheckBox;
class QComboBox;
class QKeySequenceEdit;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolBar;

class CustomizeDialog : public QDialog {
    Q_OBJECT
public:
    // `menus` are the application's popups; their commands make the categories.
    CustomizeDialog(BarManager* bars, PersonalMenus* menus, CustomMenus* customMenus,
                    const QList<QMenu*>& popups, QWidget* parent);
    ~CustomizeDialog() override;

    QTabWidget* Pages() const { return m_pages; }

    // A category: the title of a popup without its mnemonic, and its commands.
    struct Category {
        QString name;
        QStringList ids;
    };
    const QList<Category>& Categories() const { return m_categories; }

    // Toolbars page
    QListWidget* BarList() const { return m_barList; }
    void NewToolBar();
    void RenameToolBar();
    void DeleteToolBar();

    // Keyboard page
    void SelectKeyCommand(const QString& id);
    // The key waiting in "Press new shortcut key", and the command that has it now.
    void SetNewKey(const QKeySequence& key);
    QString AssignedTo() const;
    void AssignKey();
    void RemoveKey(const QKeySequence& key);
    void ResetKeys();
    QStringList CurrentKeys() const;

    // Menu page: the items of the chosen menu; commands dropped on them are added.
    void SelectMenu(const QString& key);
    QListWidget* MenuItems() const { return m_menuItems; }

private:
    QWidget* NewCommandsPage();
    QWidget* NewToolBarsPage();
    QWidget* NewKeyboardPage();
    QWidget* NewMenuPage();
    QWidget* NewOptionsPage();
    QString SelectedMenu() const;
    void FillMenuItems();
    // Moves the chosen item of the menu by `step` places.
    void MoveMenuItem(int step);
    // Puts `entry` into the chosen menu at `row`, kept within the menu.
    void InsertMenuItem(int row, const MenuEntry& entry);
    void FillCommands(QListWidget* list, int category);
    void FillBarList();
    QToolBar* SelectedPane() const;
    CommandToolBar* SelectedToolBar() const;
    void UpdateBarButtons();
    QString SelectedKeyCommand() const;
    void UpdateKeys();
    // Asks for a toolbar's name; empty when cancelled.
    QString AskName(const QString& title, const QString& proposal);

    BarManager* m_bars;
    ActionManager* m_actions;
    PersonalMenus* m_menus;
    CustomMenus* m_customMenus;
    QList<Category> m_categories;
    QList<Category> m_keyCategories;  // the Keyboard page's
    QTabWidget* m_pages;

    QListWidget* m_barList = nullptr;
    QObject* m_barWatch = nullptr;  // holds the list's links to the bars' states
    QPushButton* m_rename = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_reset = nullptr;
    QCheckBox* m_textLabels = nullptr;

    QComboBox* m_keyCategory = nullptr;
    QListWidget* m_keyCommands = nullptr;
    QListWidget* m_currentKeys = nullptr;
    QKeySequenceEdit* m_newKey = nullptr;
    QLabel* m_assignedTo = nullptr;
    QLabel* m_keyDescription = nullptr;
    QPushButton* m_assign = nullptr;
    QPushButton* m_remove = nullptr;

    QComboBox* m_menuChoice = nullptr;
    QListWidget* m_menuItems = nullptr;
};
