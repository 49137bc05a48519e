/*
 * Builds the Customize dialog with five tab pages (Commands, Toolbars, Keyboard, Menu, Options).
 * Each page reads and changes state held by BarManager, by the ActionManager taken from it, by
 * PersonalMenus and by CustomMenus. The constructor first turns the given popups into command
 * categories, then builds the pages in tab order. The pages change state through those managers
 * and refill their lists when the managers send toolBarsChanged, keysChanged or menuChanged.
 * Commands dragged from the Commands page travel as button mime data that carries only the command
 * id. For the dialog's lifetime, bars and custom menus are in customising mode and personal menus
 * are suspended.
 */
#include "app/CustomizeDialog.h"

#include "app/BarManager.h"
#include "app/CustomMenus.h"
#include "app/PersonalMenus.h"
#include "platform/ActionManager.h"
#include "platform/Seams.h"
#include "views/PaneCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Every command item keeps its command id under this role, while its text is the plain label;
// handlers read the id back from here rather than from the text.
constexpr int kIdRole = Qt::UserRole;

// The commands of a popup and its submenus, each once, in menu order.
void CollectCommands(const QMenu* menu, const ActionManager& actions, QStringList* ids)
{
    // Submenus are walked depth-first where they sit, so their commands land at the submenu's
    // place in the parent's order.
    for (const QAction* action : menu->actions()) {
        if (action->menu()) {
            CollectCommands(action->menu(), actions, ids);
            continue;
        }
        const QString id = action->data().toString();
        // Recent files are no commands to place.
        const bool recent = id.startsWith(QLatin1String("File.RecentFile"));
        // The identity check keeps only the action the manager holds for that id, and contains()
        // keeps an id's first place, so a command reached twice is listed once.
        if (!id.isEmpty() && !recent && actions.action(id) == action && !ids->contains(id))
            ids->append(id);
    }
}

// The list of commands that are dragged onto toolbars.
class CommandList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // The commands stay here: a drag gives a copy.
    void startDrag(Qt::DropActions) override { QListWidget::startDrag(Qt::CopyAction); }
    // Only the first selected item is dragged; the button spec gets just its id and leaves every
    // other field at its default.
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override
    {
        // An empty selection yields no drag data, so no drag starts.
        if (items.isEmpty())
            return nullptr;
        ToolButtonSpec button;
        button.id = items.first()->data(kIdRole).toString();
        return NewButtonMimeData(button);
    }
};

// The items of a menu: commands dragged from the Commands page are dropped here.
class MenuItemList : public QListWidget {
public:
    // The list never inserts items itself: `dropped` gets the target row and the command id, and
    // the list is rebuilt from the menu's entries.
    explicit MenuItemList(std::function<void(int row, const QString& id)> dropped)
        : m_dropped(std::move(dropped))
    {
        setAcceptDrops(true);
        setDropIndicatorShown(true);
    }

protected:
    // Drags whose data does not read as a button spec are left unaccepted, so such drags cannot be
    // dropped here.
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        ToolButtonSpec button;
        if (ReadButtonMimeData(event->mimeData(), &button))
            event->acceptProposedAction();
    }
    // A refused drag enter brings no move events, so accepting here needs no second check of the
    // data.
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        ToolButtonSpec button;
        if (!ReadButtonMimeData(event->mimeData(), &button))
            return;
        // A drop below the last item finds no index and appends; with 3 items, a drop on empty
        // space gives row 3.
        const QModelIndex at = indexAt(event->position().toPoint());
        m_dropped(at.isValid() ? at.row() : count(), button.id);
        event->acceptProposedAction();
    }

private:
    std::function<void(int, const QString&)> m_dropped;
};

// The item is created with `list` as parent, so the list owns it; the id goes under kIdRole for
// the selection handlers.
QListWidgetItem* NewCommandItem(const ActionManager& actions, const QString& id, QListWidget* list)
{
    auto* item = new QListWidgetItem(actions.action(id)->icon(), actions.PlainText(id), list);
    item->setData(kIdRole, id);
    return item;
}

} // namespace

// m_actions comes from the BarManager, so every page edits the same action set the bars use.
CustomizeDialog::CustomizeDialog(BarManager* bars, PersonalMenus* menus, CustomMenus* customMenus,
                                 const QList<QMenu*>& popups, QWidget* parent)
    : QDialog(parent),
      m_bars(bars),
      m_actions(bars->Actions()),
      m_menus(menus),
      m_customMenus(customMenus),
      m_pages(new QTabWidget)
{
    setWindowTitle(tr("Customize"));
    for (const QMenu* popup : popups) {
        // Mnemonic ampersands are removed from the title, so "&File" becomes "File".
        Category category{popup->title().remove(QLatin1Char('&')), {}};
        CollectCommands(popup, *m_actions, &category.ids);
        m_categories.append(category);
    }
    // Builds the union of all categories in first-seen order, for the closing "All Commands"
    // entry.
    QStringList all;
    for (const Category& category : std::as_const(m_categories)) {
        for (const QString& id : category.ids) {
            if (!all.contains(id))
                all.append(id);
        }
    }
    // "All Commands" is appended last; SelectKeyCommand relies on the last key category being this
    // one.
    m_categories.append({tr("All Commands"), all});
    // Keys are also given to the commands of the tree's and the list's popups, which
    // no toolbar or menu carries.
    const QStringList popupIds =
        PaneCommands::LibraryMenu() + PaneCommands::CategoryMenu() + PaneCommands::EntryMenu();
    // The copy is taken after "All Commands" is added. With File, Edit, All it becomes File, Edit,
    // Context Menus, All, and All also gets the popup ids.
    m_keyCategories = m_categories;
    // Inserting at size()-1 places "Context Menus" just before "All Commands".
    m_keyCategories.insert(m_keyCategories.size() - 1, {tr("Context Menus"), popupIds});
    m_keyCategories.last().ids += popupIds;

    // The Commands page is built while m_keyCommands is still null, so FillCommands picks
    // m_categories for its list.
    m_pages->addTab(NewCommandsPage(), tr("&Commands"));
    m_pages->addTab(NewToolBarsPage(), tr("&Toolbars"));
    m_pages->addTab(NewKeyboardPage(), tr("&Keyboard"));
    //: The page where the items of menus are arranged.
    m_pages->addTab(NewMenuPage(), tr("&Menu"));
    m_pages->addTab(NewOptionsPage(), tr("&Options"));

    // The Close button emits rejected, which closes the dialog.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    // Customising mode begins only after every page is built; the destructor switches these three
    // states back.
    m_bars->SetCustomizing(true);
    m_customMenus->SetCustomizing(true, m_bars->MenuBar());
    m_menus->SetSuspended(true);
}

// Undoes the constructor's three switches in the same order, so closing and destroying the dialog
// leaves bars and menus in their normal modes.
CustomizeDialog::~CustomizeDialog()
{
    m_bars->SetCustomizing(false);
    m_customMenus->SetCustomizing(false, m_bars->MenuBar());
    m_menus->SetSuspended(false);
}

// Commands page

QWidget* CustomizeDialog::NewCommandsPage()
{
    // Left column lists categories and right column lists their commands; the status tip of the
    // chosen command shows below.
    auto* page = new QWidget;
    auto* categories = new QListWidget;
    for (const Category& category : std::as_const(m_categories))
        categories->addItem(category.name);
    auto* commands = new CommandList;
    commands->setDragEnabled(true);
    commands->setDragDropMode(QAbstractItemView::DragOnly);
    commands->setObjectName(QStringLiteral("Commands"));
    commands->setIconSize(QSize(16, 16));
    auto* description = new QLabel;
    description->setWordWrap(true);
    // Each change of category rebuilds the command list from m_categories.
    connect(categories, &QListWidget::currentRowChanged, this,
            [this, commands](int row) { FillCommands(commands, row); });
    // A null item, as when the list is cleared, blanks the description.
    connect(commands, &QListWidget::currentItemChanged, this, [this, description](QListWidgetItem* item) {
        description->setText(item ? m_actions->action(item->data(kIdRole).toString())->statusTip() : QString());
    });
    // This is set after the connections so that the first category fills the list at once.
    categories->setCurrentRow(0);

    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(tr("To add a command to a toolbar, select a category and "
                                    "drag the command out of this dialog box to a toolbar.")),
                      0, 0, 1, 2);
    layout->addWidget(new QLabel(tr("Categories:")), 1, 0);
    layout->addWidget(new QLabel(tr("Commands:")), 1, 1);
    layout->addWidget(categories, 2, 0);
    layout->addWidget(commands, 2, 1);
    layout->addWidget(description, 3, 0, 1, 2);
    layout->setColumnStretch(1, 2);
    layout->setColumnStretch(0, 1);
    return page;
}

// Chooses the key table for the Keyboard list and the plain table otherwise. An out-of-range
// index, such as -1, leaves the list empty.
void CustomizeDialog::FillCommands(QListWidget* list, int category)
{
    const QList<Category>& categories = list == m_keyCommands ? m_keyCategories : m_categories;
    list->clear();
    if (category < 0 || category >= categories.size())
        return;
    for (const QString& id : categories.at(category).ids)
        NewCommandItem(*m_actions, id, list);
}

// Toolbars page

QWidget* CustomizeDialog::NewToolBarsPage()
{
    // Rows of m_barList follow m_bars->Panes() order; several handlers turn a row back into a pane
    // by that index.
    auto* page = new QWidget;
    m_barList = new QListWidget;
    auto* newBar = new QPushButton(tr("&New..."));
    m_rename = new QPushButton(tr("Rena&me..."));
    m_delete = new QPushButton(tr("&Delete"));
    //: Resets the chosen toolbar to its first buttons.
    m_reset = new QPushButton(tr("&Reset"));
    auto* resetAll = new QPushButton(tr("Reset &All"));
    m_textLabels = new QCheckBox(tr("Show text &labels"));
    connect(newBar, &QPushButton::clicked, this, &CustomizeDialog::NewToolBar);
    connect(m_rename, &QPushButton::clicked, this, &CustomizeDialog::RenameToolBar);
    connect(m_delete, &QPushButton::clicked, this, &CustomizeDialog::DeleteToolBar);
    // Reset acts on whatever CommandToolBar is selected; UpdateBarButtons enables it only for bars
    // that are not user-defined.
    connect(m_reset, &QPushButton::clicked, this, [this] {
        if (CommandToolBar* bar = SelectedToolBar())
            bar->Reset();
    });
    // Reset All goes straight to the BarManager; the list is refreshed through toolBarsChanged.
    connect(resetAll, &QPushButton::clicked, m_bars, &BarManager::ResetAllToolBars);
    // UpdateBarButtons sets this box with its signals blocked, so only a user's click reaches
    // SetTextLabels.
    connect(m_textLabels, &QCheckBox::toggled, this, [this](bool on) {
        if (CommandToolBar* bar = SelectedToolBar())
            bar->SetTextLabels(on);
    });
    connect(m_barList, &QListWidget::currentRowChanged, this, &CustomizeDialog::UpdateBarButtons);
    // A row's check box shows or hides the pane at the same index; the range check covers rows
    // with no matching pane.
    connect(m_barList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const QList<QToolBar*> panes = m_bars->Panes();
        const int row = m_barList->row(item);
        if (row >= 0 && row < panes.size())
            panes.at(row)->setVisible(item->checkState() == Qt::Checked);
    });
    // Each change to the set of toolbars rebuilds the list.
    connect(m_bars, &BarManager::toolBarsChanged, this, &CustomizeDialog::FillBarList);
    FillBarList();

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {newBar, m_rename, m_delete, m_reset, resetAll})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(tr("Toolbars:")), 0, 0);
    layout->addWidget(m_barList, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(m_textLabels, 2, 0, 1, 2);
    return page;
}

// Rebuilds the toolbar list and keeps the selected row where it can. With row 4 selected and 4
// bars left, the bound gives row 3. From -1 it gives 0. With no bars it gives 0, which selects
// nothing.
void CustomizeDialog::FillBarList()
{
    const int row = m_barList->currentRow();
    // Blocking stops clear() and setCheckState from emitting itemChanged and changing visibility.
    // Because currentRowChanged is blocked too, UpdateBarButtons is called by hand at the end.
    const QSignalBlocker block(m_barList);
    m_barList->clear();
    // The old links used m_barWatch as their context, so deleting it drops them before clear()
    // destroys the items their lambdas captured.
    delete m_barWatch;
    m_barWatch = new QObject(this);
    const QList<QToolBar*> panes = m_bars->Panes();
    for (int i = 0; i < panes.size(); ++i) {
        QAction* shown = panes.at(i)->toggleViewAction();
        auto* item = new QListWidgetItem(panes.at(i)->windowTitle(), m_barList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(shown->isChecked() ? Qt::Checked : Qt::Unchecked);
        // The list follows bars shown or hidden elsewhere (the pane menu).
        connect(shown, &QAction::toggled, m_barWatch, [this, item](bool on) {
            // Blocked so that following an outside change does not loop back through itemChanged
            // into setVisible.
            const QSignalBlocker again(m_barList);
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        });
    }
    m_barList->setCurrentRow(qBound(0, row, m_barList->count() - 1));
    UpdateBarButtons();
}

// value() gives nullptr for an out-of-range row, including -1 when nothing is selected.
QToolBar* CustomizeDialog::SelectedPane() const
{
    return m_bars->Panes().value(m_barList->currentRow());
}

// Null for panes that are plain QToolBars; such panes get no toolbar buttons.
CommandToolBar* CustomizeDialog::SelectedToolBar() const
{
    return qobject_cast<CommandToolBar*>(SelectedPane());
}

// User-defined bars may be renamed and deleted. Other CommandToolBars may only be reset. Plain
// panes get neither.
void CustomizeDialog::UpdateBarButtons()
{
    CommandToolBar* bar = SelectedToolBar();
    const bool user = bar && bar->IsUserDefined();
    m_rename->setEnabled(user);
    m_delete->setEnabled(user);
    m_reset->setEnabled(bar && !user);
    // Blocked so that showing the bar's setting does not call SetTextLabels back.
    const QSignalBlocker block(m_textLabels);
    m_textLabels->setEnabled(bar != nullptr);
    m_textLabels->setChecked(bar && bar->TextLabels());
}

// Runs through CurrentSeams().RunModal. Cancelling returns an empty string, and the answer is
// trimmed, so "  Mine " becomes "Mine" and a blank answer also comes back empty.
QString CustomizeDialog::AskName(const QString& title, const QString& proposal)
{
    QInputDialog ask(this);
    ask.setWindowTitle(title);
    ask.setLabelText(tr("Toolbar name:"));
    ask.setTextValue(proposal);
    if (CurrentSeams().RunModal(&ask) != QDialog::Accepted)
        return QString();
    return ask.textValue().trimmed();
}

// Counts user-defined bars against kMaxUserToolBars before asking for a name.
void CustomizeDialog::NewToolBar()
{
    int users = 0;
    for (const CommandToolBar* bar : m_bars->ToolBars())
        users += bar->IsUserDefined() ? 1 : 0;
    if (users >= kMaxUserToolBars) {
        AppMessageBox(tr("You can make at most %n toolbars of your own.", nullptr, kMaxUserToolBars),
                      MsgKind::Information, this);
        return;
    }
    const QString title = tr("New Toolbar");
    //: The name proposed for a new toolbar of the user's.
    const QString name = AskName(title, tr("Custom %1").arg(users + 1));
    if (CommandToolBar* bar = m_bars->CreateUserToolBar(name))
        m_barList->setCurrentRow(int(m_bars->Panes().indexOf(bar)));
}

// The checks repeat the button state because this method is public and can be called directly; an
// empty name from a cancel renames nothing.
void CustomizeDialog::RenameToolBar()
{
    CommandToolBar* bar = SelectedToolBar();
    if (!bar || !bar->IsUserDefined())
        return;
    const QString name = AskName(tr("Rename Toolbar"), bar->windowTitle());
    if (!name.isEmpty())
        m_bars->RenameToolBar(bar, name);
}

// Deletes only after a Yes answer, and only bars of the user's.
void CustomizeDialog::DeleteToolBar()
{
    CommandToolBar* bar = SelectedToolBar();
    if (!bar || !bar->IsUserDefined())
        return;
    if (AppMessageBox(tr("Are you sure you want to delete the \"%1\" toolbar?").arg(bar->windowTitle()),
                      MsgKind::YesNo, this)
        == MsgAnswer::Yes)
        m_bars->DeleteUserToolBar(bar);
}

// Keyboard page

QWidget* CustomizeDialog::NewKeyboardPage()
{
    // Categories here come from m_keyCategories, which adds the context-menu commands.
    auto* page = new QWidget;
    m_keyCategory = new QComboBox;
    for (const Category& category : std::as_const(m_keyCategories))
        m_keyCategory->addItem(category.name);
    m_keyCommands = new QListWidget;
    m_keyCommands->setIconSize(QSize(16, 16));
    m_currentKeys = new QListWidget;
    m_newKey = new QKeySequenceEdit;
    m_assignedTo = new QLabel;
    m_keyDescription = new QLabel;
    m_keyDescription->setWordWrap(true);
    m_assign = new QPushButton(tr("&Assign"));
    m_remove = new QPushButton(tr("&Remove"));
    auto* resetAll = new QPushButton(tr("Reset A&ll"));

    // Each category change refills m_keyCommands, and FillCommands picks the key table for it.
    connect(m_keyCategory, &QComboBox::currentIndexChanged, this,
            [this](int index) { FillCommands(m_keyCommands, index); });
    connect(m_keyCommands, &QListWidget::currentItemChanged, this, &CustomizeDialog::UpdateKeys);
    connect(m_currentKeys, &QListWidget::currentItemChanged, this, &CustomizeDialog::UpdateKeys);
    // A sequence of several combinations is cut to its first one, so Ctrl+K, Ctrl+C becomes
    // Ctrl+K; SetNewKey then refreshes the page.
    connect(m_newKey, &QKeySequenceEdit::keySequenceChanged, this, [this](const QKeySequence& key) {
        // One key combination per assignment.
        if (key.count() > 1)
            SetNewKey(QKeySequence(key[0]));
        else
            UpdateKeys();
    });
    connect(m_assign, &QPushButton::clicked, this, &CustomizeDialog::AssignKey);
    // The shown text is parsed back with NativeText, the same format UpdateKeys uses to write it.
    connect(m_remove, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = m_currentKeys->currentItem())
            RemoveKey(QKeySequence(item->text(), QKeySequence::NativeText));
    });
    connect(resetAll, &QPushButton::clicked, this, [this] {
        if (AppMessageBox(tr("Are you sure you want to reset the key assignments?"), MsgKind::YesNo, this)
            == MsgAnswer::Yes)
            ResetKeys();
    });
    // Key changes made anywhere, including a full reset, refresh this page.
    connect(m_actions, &ActionManager::keysChanged, this, &CustomizeDialog::UpdateKeys);
    // The combo's first addItem set index 0 before the connect was made, so the first fill is done
    // by hand.
    FillCommands(m_keyCommands, 0);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Category:")));
    left->addWidget(m_keyCategory);
    left->addWidget(new QLabel(tr("Commands:")));
    left->addWidget(m_keyCommands);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Current Keys:")));
    right->addWidget(m_currentKeys);
    right->addWidget(new QLabel(tr("Press New Shortcut Key:")));
    right->addWidget(m_newKey);
    right->addWidget(m_assignedTo);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_assign);
    buttons->addWidget(m_remove);
    buttons->addWidget(resetAll);
    buttons->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    columns->addLayout(buttons);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(columns);
    layout->addWidget(new QLabel(tr("Description:")));
    layout->addWidget(m_keyDescription);
    // Sets the first enabled states while no command is selected yet.
    UpdateKeys();
    return page;
}

// Empty when no command is selected; the handlers treat an empty id as no command.
QString CustomizeDialog::SelectedKeyCommand() const
{
    const QListWidgetItem* item = m_keyCommands->currentItem();
    return item ? item->data(kIdRole).toString() : QString();
}

// Switches to the last category, which lists every command including those of the context menus.
// The loop does not stop at the first match, so if an id is listed twice its last row ends up
// selected.
void CustomizeDialog::SelectKeyCommand(const QString& id)
{
    m_keyCategory->setCurrentIndex(int(m_keyCategories.size()) - 1);
    for (int row = 0; row < m_keyCommands->count(); ++row) {
        if (m_keyCommands->item(row)->data(kIdRole).toString() == id)
            m_keyCommands->setCurrentRow(row);
    }
}

void CustomizeDialog::SetNewKey(const QKeySequence& key)
{
    m_newKey->setKeySequence(key);
    UpdateKeys();
}

// Refills the current keys, then updates the description, the owner of the pending key and the
// button states.
void CustomizeDialog::UpdateKeys()
{
    const QString id = SelectedKeyCommand();
    const QString selected = m_currentKeys->currentItem() ? m_currentKeys->currentItem()->text() : QString();
    {
        // Blocked so that refilling does not fire currentItemChanged, which would call UpdateKeys
        // again.
        const QSignalBlocker block(m_currentKeys);
        m_currentKeys->clear();
        for (const QKeySequence& key : m_actions->Keys(id))
            m_currentKeys->addItem(key.toString(QKeySequence::NativeText));
        const QList<QListWidgetItem*> again = m_currentKeys->findItems(selected, Qt::MatchExactly);
        // Keeps the same key selected if it still exists; otherwise selects the first key, or
        // nothing when the command has no keys.
        m_currentKeys->setCurrentItem(again.isEmpty() ? m_currentKeys->item(0) : again.first());
    }
    m_keyDescription->setText(id.isEmpty() ? QString() : m_actions->action(id)->statusTip());
    const QString owner = m_actions->CommandForKey(m_newKey->keySequence());
    m_assignedTo->setText(owner.isEmpty() ? QString()
                                          : tr("Assigned to: %1").arg(m_actions->PlainText(owner)));
    // Assign is disabled when the pending key already belongs to the chosen command. When another
    // command owns it, the button stays enabled and the label names that owner.
    m_assign->setEnabled(!id.isEmpty() && !m_newKey->keySequence().isEmpty() && owner != id);
    m_remove->setEnabled(m_currentKeys->currentItem() != nullptr);
}

// Returns the label's text: empty when no command has the pending key.
QString CustomizeDialog::AssignedTo() const
{
    return m_assignedTo->text();
}

// Keys as shown in the list, in NativeText form.
QStringList CustomizeDialog::CurrentKeys() const
{
    QStringList keys;
    for (int row = 0; row < m_currentKeys->count(); ++row)
        keys.append(m_currentKeys->item(row)->text());
    return keys;
}

// Adds the pending key to the command's keys unless it is already there, then clears the editor
// for the next key.
void CustomizeDialog::AssignKey()
{
    const QString id = SelectedKeyCommand();
    const QKeySequence key = m_newKey->keySequence();
    if (id.isEmpty() || key.isEmpty())
        return;
    QList<QKeySequence> keys = m_actions->Keys(id);
    if (!keys.contains(key))
        keys.append(key);
    m_actions->SetKeys(id, keys);
    m_newKey->clear();
    UpdateKeys();
}

// SetKeys is called only when removeAll removed something. There is no direct UpdateKeys call
// here; the list refreshes through keysChanged.
void CustomizeDialog::RemoveKey(const QKeySequence& key)
{
    const QString id = SelectedKeyCommand();
    QList<QKeySequence> keys = m_actions->Keys(id);
    if (keys.removeAll(key))
        m_actions->SetKeys(id, keys);
}

// The page refreshes through keysChanged.
void CustomizeDialog::ResetKeys()
{
    m_actions->ResetKeys();
}

// Menu page

QWidget* CustomizeDialog::NewMenuPage()
{
    // The combo shows each menu's name and keeps its key as item data, which SelectedMenu reads.
    auto* page = new QWidget;
    m_menuChoice = new QComboBox;
    for (const QString& key : m_customMenus->Keys())
        m_menuChoice->addItem(m_customMenus->Name(key), key);
    // A drop inserts the command into the chosen menu and then selects the row where it landed.
    m_menuItems = new MenuItemList([this](int row, const QString& id) {
        InsertMenuItem(row, MenuEntry{id});
        m_menuItems->setCurrentRow(row);
    });
    m_menuItems->setIconSize(QSize(16, 16));
    auto* up = new QPushButton(tr("Move &Up"));
    auto* down = new QPushButton(tr("Move &Down"));
    auto* remove = new QPushButton(tr("&Remove"));
    auto* separator = new QPushButton(tr("Add &Separator"));
    //: Resets the chosen menu to its first items.
    auto* reset = new QPushButton(tr("R&eset"));
    auto* resetAll = new QPushButton(tr("Reset &All"));
    //: Opens the chosen menu.
    auto* show = new QPushButton(tr("S&how"));
    auto* animation = new QComboBox;
    //: How menus open: without animation.
    animation->addItem(tr("(None)"));
    //: How menus open: sliding out.
    animation->addItem(tr("Slide"));
    //: How menus open: fading in.
    animation->addItem(tr("Fade"));
    // The combo's row is cast to and from CustomMenus::Animation, so the three items must stay in
    // the enum's order.
    animation->setCurrentIndex(int(m_customMenus->MenuAnimation()));
    auto* shadows = new QCheckBox(tr("Menu s&hadows"));
    shadows->setChecked(m_customMenus->MenuShadows());

    // Choosing another menu rebuilds the item list.
    connect(m_menuChoice, &QComboBox::currentIndexChanged, this, &CustomizeDialog::FillMenuItems);
    // Changes to menus other than the shown one are ignored.
    connect(m_customMenus, &CustomMenus::menuChanged, this, [this](const QString& key) {
        if (key == SelectedMenu())
            FillMenuItems();
    });
    connect(up, &QPushButton::clicked, this, [this] { MoveMenuItem(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveMenuItem(1); });
    // Works on a copy of the entries, removes by list row and writes the whole list back; rows
    // match entries because FillMenuItems adds one item per entry in order.
    connect(remove, &QPushButton::clicked, this, [this] {
        MenuEntries entries = m_customMenus->Entries(SelectedMenu());
        const int row = m_menuItems->currentRow();
        if (row >= 0 && row < entries.size()) {
            entries.removeAt(row);
            m_customMenus->SetEntries(SelectedMenu(), entries);
            // Keeps the selection at the same row, or on the last row when the removed item was
            // last.
            m_menuItems->setCurrentRow(qMin(row, m_menuItems->count() - 1));
        }
    });
    // An entry with an empty id is a separator; it goes above the selected item, or at the top
    // when nothing is selected (-1 is bounded to 0).
    connect(separator, &QPushButton::clicked, this,
            [this] { InsertMenuItem(m_menuItems->currentRow(), MenuEntry{}); });
    // Resets only the chosen menu; Reset All below asks first.
    connect(reset, &QPushButton::clicked, this, [this] { m_customMenus->Reset(SelectedMenu()); });
    connect(resetAll, &QPushButton::clicked, this, [this] {
        if (AppMessageBox(tr("Are you sure you want to reset all the menus?"), MsgKind::YesNo, this)
            == MsgAnswer::Yes)
            m_customMenus->ResetAll();
    });
    // Opens the real menu just below the button's bottom-left corner, in global coordinates.
    connect(show, &QPushButton::clicked, this, [this, show] {
        if (QMenu* menu = m_customMenus->Menu(SelectedMenu()))
            menu->popup(show->mapToGlobal(show->rect().bottomLeft()));
    });
    connect(animation, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_customMenus->SetMenuAnimation(CustomMenus::Animation(index));
    });
    // The box connects straight to CustomMenus with no handling in between.
    connect(shadows, &QCheckBox::toggled, m_customMenus, &CustomMenus::SetMenuShadows);
    // The first fill is done here because the combo's index was set before the connection existed.
    FillMenuItems();

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {up, down, remove, separator, reset, resetAll, show})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* looks = new QHBoxLayout;
    auto* animationLabel = new QLabel(tr("Menu a&nimations:"));
    animationLabel->setBuddy(animation);
    looks->addWidget(animationLabel);
    looks->addWidget(animation);
    looks->addWidget(shadows);
    looks->addStretch();
    auto* layout = new QGridLayout(page);
    layout->addWidget(new QLabel(tr("Menu:")), 0, 0);
    layout->addWidget(m_menuChoice, 0, 1);
    layout->addWidget(new QLabel(tr("Drag commands from the Commands page onto the items "
                                    "to add them.")),
                      1, 0, 1, 3);
    layout->addWidget(m_menuItems, 2, 0, 1, 2);
    layout->addLayout(buttons, 2, 2);
    layout->addLayout(looks, 3, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    return page;
}

// Empty when no menu is chosen.
QString CustomizeDialog::SelectedMenu() const
{
    return m_menuChoice->currentData().toString();
}

// An unknown key gives index -1, which clears the choice and makes SelectedMenu empty.
void CustomizeDialog::SelectMenu(const QString& key)
{
    m_menuChoice->setCurrentIndex(m_menuChoice->findData(key));
}

// Separators have no id and therefore no icon. The previous row is kept within bounds: row 5 in a
// menu now 3 long becomes row 2.
void CustomizeDialog::FillMenuItems()
{
    const int row = m_menuItems->currentRow();
    m_menuItems->clear();
    for (const MenuEntry& entry : m_customMenus->Entries(SelectedMenu())) {
        QIcon icon;
        if (!entry.id.isEmpty())
            icon = m_actions->action(entry.id)->icon();
        m_menuItems->addItem(new QListWidgetItem(icon, m_customMenus->EntryText(entry)));
    }
    m_menuItems->setCurrentRow(qBound(0, row, m_menuItems->count() - 1));
}

// Rejects moves past either end: row 0 moved by -1, or row 2 of 3 moved by 1, changes nothing.
void CustomizeDialog::MoveMenuItem(int step)
{
    MenuEntries entries = m_customMenus->Entries(SelectedMenu());
    const int row = m_menuItems->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= entries.size())
        return;
    entries.move(row, to);
    m_customMenus->SetEntries(SelectedMenu(), entries);
    m_menuItems->setCurrentRow(to);
}

// The row is clamped into the menu: -1 becomes 0, and 10 in a 4-entry menu becomes 4, the end.
void CustomizeDialog::InsertMenuItem(int row, const MenuEntry& entry)
{
    MenuEntries entries = m_customMenus->Entries(SelectedMenu());
    entries.insert(qBound(0, row, int(entries.size())), entry);
    m_customMenus->SetEntries(SelectedMenu(), entries);
}

// Options page

QWidget* CustomizeDialog::NewOptionsPage()
{
    // Each box writes its option at once when toggled; there is no apply step.
    auto* page = new QWidget;
    auto* alwaysFull = new QCheckBox(tr("Al&ways show full menus"));
    auto* afterDelay = new QCheckBox(tr("Show full menus after a &short delay"));
    auto* resetUsage = new QPushButton(tr("&Reset my usage data"));
    auto* largeIcons = new QCheckBox(tr("&Large icons"));
    auto* toolTips = new QCheckBox(tr("Show &tooltips on toolbars"));
    auto* keysInTips = new QCheckBox(tr("Show shortcut &keys in tooltips"));

    alwaysFull->setChecked(m_menus->AlwaysFullMenus());
    afterDelay->setChecked(m_menus->FullMenusAfterDelay());
    // The delay option means nothing while menus are always full, so its box starts disabled in
    // that case.
    afterDelay->setEnabled(!m_menus->AlwaysFullMenus());
    const BarOptions options = m_bars->Options();
    largeIcons->setChecked(options.largeIcons);
    toolTips->setChecked(options.toolTips);
    keysInTips->setChecked(options.keysInToolTips);
    // Shortcut keys appear only inside tooltips, so this box follows the tooltip box.
    keysInTips->setEnabled(options.toolTips);

    connect(alwaysFull, &QCheckBox::toggled, this, [this, afterDelay](bool on) {
        m_menus->SetAlwaysFullMenus(on);
        afterDelay->setEnabled(!on);
    });
    connect(afterDelay, &QCheckBox::toggled, this, [this](bool on) { m_menus->SetFullMenusAfterDelay(on); });
    connect(resetUsage, &QPushButton::clicked, this, [this] {
        if (AppMessageBox(tr("This will delete the record of the commands you've used in this "
                             "application and restore the default set of visible commands to "
                             "the menus and toolbars. It will not undo any explicit "
                             "customizations. Are you sure you want to do this?"),
                          MsgKind::YesNo, this)
            == MsgAnswer::Yes)
            m_menus->ResetUsage();
    });
    // Makes one slot per bool member of BarOptions. Each slot reads the current options afresh, so
    // a toggle changes only its own member and keeps the others.
    auto setOption = [this](bool BarOptions::*member) {
        return [this, member](bool on) {
            BarOptions changed = m_bars->Options();
            changed.*member = on;
            m_bars->SetOptions(changed);
        };
    };
    connect(largeIcons, &QCheckBox::toggled, this, setOption(&BarOptions::largeIcons));
    connect(toolTips, &QCheckBox::toggled, this, setOption(&BarOptions::toolTips));
    // A second connection on the same toggle keeps the shortcut-key box's enabled state in step.
    connect(toolTips, &QCheckBox::toggled, keysInTips, &QWidget::setEnabled);
    connect(keysInTips, &QCheckBox::toggled, this, setOption(&BarOptions::keysInToolTips));

    auto* personal = new QGroupBox(tr("Personalized Menus and Toolbars"));
    auto* personalLayout = new QVBoxLayout(personal);
    personalLayout->addWidget(alwaysFull);
    personalLayout->addWidget(afterDelay);
    auto* resetRow = new QHBoxLayout;
    resetRow->addWidget(resetUsage);
    resetRow->addStretch();
    personalLayout->addLayout(resetRow);
    //: The group of the remaining options.
    auto* other = new QGroupBox(tr("Other"));
    auto* otherLayout = new QVBoxLayout(other);
    otherLayout->addWidget(largeIcons);
    otherLayout->addWidget(toolTips);
    otherLayout->addWidget(keysInTips);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(personal);
    layout->addWidget(other);
    layout->addStretch();
    return page;
}
