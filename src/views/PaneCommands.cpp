/*
 * Sends the tree's and the list's commands, which are ActionManager actions named by id, to the
 * pane that should act. Popup keeps its owner in g_popupOwner while its menu is up; Run uses it to
 * tell a menu choice from a shortcut, and for a shortcut first points the view's context item or
 * hit row at its current item. The handlers are called queued, so they run after the menu or key
 * event has returned. The menu lists name the actions each popup shows.
 */
#include "views/PaneCommands.h"

#include "platform/ActionManager.h"
#include "platform/MainFrameBase.h"
#include "platform/Seams.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

#include <utility>

namespace {

// Whether a tree command needs a category item or acts on the library's root.
enum class Acts { OnLibrary, OnCategory };

// Each id must name an action of the ActionManager and appear in the matching menu list below.
const struct {
    const char* id;
    void (CKarvelloView::*handler)();
    Acts acts;
} kTreeCommands[] = {
    {"Library.Rename", &CKarvelloView::OnRenameLibrary, Acts::OnLibrary},
    {"Library.AddCategory", &CKarvelloView::OnAddCategory, Acts::OnLibrary},
    {"Category.Rename", &CKarvelloView::OnRenameCategory, Acts::OnCategory},
    {"Category.Delete", &CKarvelloView::OnDeleteCategory, Acts::OnCategory},
    {"Category.AddFile", &CKarvelloView::OnAddFile, Acts::OnCategory},
    {"Category.AddHyperlink", &CKarvelloView::OnAddHyperlink, Acts::OnCategory},
};

const struct {
    const char* id;
    void (CKVLListView::*handler)();
} kListCommands[] = {
    {"Entry.EditAuthors", &CKVLListView::OnEditAuthors},
    {"Entry.EditDescription", &CKVLListView::OnEditDiscreption},
    {"Entry.Delete", &CKVLListView::OnDeleteEntry},
};

// The pane whose popup is up; its choice acts on the item under the press.
QPointer<QWidget> g_popupOwner;

} // namespace

// One connection per id: the shared action runs the command for whichever pane acts.
PaneCommands::PaneCommands(ActionManager* actions, QObject* parent) : QObject(parent)
{
    QStringList ids;
    for (const auto& command : kTreeCommands)
        ids.append(QLatin1String(command.id));
    for (const auto& command : kListCommands)
        ids.append(QLatin1String(command.id));
    for (const QString& id : std::as_const(ids))
        connect(actions->action(id), &QAction::triggered, this, [this, id] { Run(id); });
}

QStringList PaneCommands::LibraryMenu()
{
    return {QStringLiteral("Library.Rename"), QStringLiteral("Library.AddCategory")};
}

QStringList PaneCommands::CategoryMenu()
{
    return {QStringLiteral("Category.Rename"), QStringLiteral("Category.Delete"),
            QStringLiteral("Category.AddFile"), QStringLiteral("Category.AddHyperlink")};
}

QStringList PaneCommands::EntryMenu()
{
    return {QStringLiteral("Entry.EditAuthors"), QStringLiteral("Entry.EditDescription"),
            QStringLiteral("Entry.Delete")};
}

QStringList PaneCommands::EditMenu()
{
    // These ids are in neither table, so Run does nothing for them.
    return {QStringLiteral("Edit.Cut"), QStringLiteral("Edit.Copy"), QStringLiteral("Edit.Paste")};
}

QAction* PaneCommands::Popup(QWidget* owner, const QStringList& ids, const QPoint& globalPos)
{
    const auto* frame = qobject_cast<const MainFrameBase*>(owner->window());
    ActionManager* actions = frame ? frame->GetActions() : nullptr;
    if (!actions)
        return nullptr;
    QMenu menu(owner);
    for (const QString& id : ids)
        menu.addAction(actions->action(id));
    // Set while the menu is up, since a choice triggers its action, and so Run, before the popup
    // returns; cleared after, so later shortcuts go to the focused widget.
    g_popupOwner = owner;
    QAction* chosen = CurrentSeams().ShowPopupMenu(&menu, globalPos);
    g_popupOwner = nullptr;
    return chosen;
}

bool PaneCommands::IsMenuKey(const QKeyEvent* event)
{
    // The keypad flag is dropped, so only the Menu key alone or Shift+F10 counts.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
           || (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

bool PaneCommands::IsNewMenuRequest(const QInputEvent* event)
{
    // Shared by every call: two events with one timestamp, such as a key press and the
    // context-menu event it brings, count once; a timestamp of 0 always counts as new.
    static quint64 last = 0;
    const quint64 stamp = event->timestamp();
    return stamp == 0 || std::exchange(last, stamp) != stamp;
}

QWidget* PaneCommands::ActingPane()
{
    return g_popupOwner ? g_popupOwner.data() : QApplication::focusWidget();
}

void PaneCommands::Run(const QString& id)
{
    QWidget* pane = ActingPane();
    // No popup owner means a shortcut or the main menu.
    const bool fromKey = !g_popupOwner;
    if (auto* tree = qobject_cast<CKarvelloView*>(pane)) {
        for (const auto& command : kTreeCommands) {
            if (id != QLatin1String(command.id))
                continue;
            if (fromKey) {
                QTreeWidgetItem* current = tree->currentItem();
                // A top-level item is the library's root, which category commands do not act on.
                if (command.acts == Acts::OnCategory && (!current || !current->parent()))
                    return;
                // The handlers act on m_hContextItem, which a popup sets for the item under the
                // press.
                tree->m_hContextItem = command.acts == Acts::OnCategory ? current : tree->m_hRootItem;
            }
            QMetaObject::invokeMethod(
                tree, [tree, handler = command.handler] { (tree->*handler)(); }, Qt::QueuedConnection);
        }
    } else if (auto* list = qobject_cast<CKVLListView*>(pane)) {
        for (const auto& command : kListCommands) {
            if (id != QLatin1String(command.id))
                continue;
            if (fromKey) {
                if (!list->currentIndex().isValid())
                    return;
                // The handlers act on the row in m_nHitItem.
                list->m_nHitItem = list->currentIndex().row();
            }
            QMetaObject::invokeMethod(
                list, [list, handler = command.handler] { (list->*handler)(); }, Qt::QueuedConnection);
        }
    }
}
