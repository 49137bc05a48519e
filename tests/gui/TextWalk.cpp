/*
 * Walks widgets, menus and whatever the seams are asked to show, and records each non-blank
 * visible string with a path-like location in TextWalk::shown. It also records each walked menu's
 * item list in menus. Widget recurses through direct children, reading the texts each widget class
 * carries, and passes tool-button menus to Menu. Menu pops the menu up so it fills itself, reads
 * its embedded widgets, hides it, then records its items and walks its submenus. WalkingSeams
 * hands messages, file dialogs, modal dialogs and popup menus to the walk before delegating to
 * RecordingSeams. With realMessageBoxes set, it also shows the real box, walks it and clicks the
 * button that matches the recorded answer.
 */
#include "TextWalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// How many rows of one level of a list or tree are read: enough for every text the
// program puts in a list of its own.
constexpr int kRowsRead = 100;

// Gives a widget's step in a location path: its objectName, or its class name from the meta-object
// when the name is empty, so an unnamed label still reads as "QLabel".
QString Name(const QObject* object)
{
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// Records the display text and tooltip of every cell under parent, then recurses into each row's
// first-column index, so a tree is read depth first. Locations nest: a child of "X row 2 column 0"
// is named like "X row 2 column 0 row 0 column 1".
void AddRows(TextWalk& walk, const QString& where, const QAbstractItemModel* model, const QModelIndex& parent)
{
    // The cap applies per level. A list of 150 top rows gives 100 of them, and each of those can
    // still add up to 100 children.
    for (int row = 0; row < model->rowCount(parent) && row < kRowsRead; ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            const QString cell = QStringLiteral("%1 row %2 column %3").arg(where).arg(row).arg(column);
            walk.Add(cell, index.data(Qt::DisplayRole).toString());
            walk.Add(cell + QStringLiteral(" tooltip"), index.data(Qt::ToolTipRole).toString());
            // Children are looked up only under the first column's index, so children hung under
            // other columns are not read.
            if (column == 0)
                AddRows(walk, cell, model, index);
        }
    }
}

} // namespace

// Drops the part from the first tab on (the shortcut) and single '&' mnemonic markers, keeps a
// doubled '&&' as one literal '&', and trims. Example: "Save &&As\tCtrl+S" becomes "Save &&As",
// then "Save \x01As", then "Save &As"; "&Open..." becomes "Open...".
QString PlainText(const QString& text)
{
    QString plain = text.section(QLatin1Char('\t'), 0, 0);
    // The doubled ampersand is parked on \x01 so that the next line's removal of single '&' leaves
    // it alone.
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return plain.trimmed();
}

// Scans the label before any tab for the first '&' that is followed by a character other than '&',
// and returns that character in lower case. "B&lack Style" gives "l" and "A&&B" gives an empty
// string. The loop stops one short of the end, so a trailing lone '&' yields nothing.
QString Accelerator(const QString& text)
{
    const QString shown = text.section(QLatin1Char('\t'), 0, 0);
    for (int i = 0; i + 1 < shown.size(); ++i) {
        if (shown.at(i) != QLatin1Char('&'))
            continue;
        if (shown.at(i + 1) != QLatin1Char('&'))
            return shown.at(i + 1).toLower();
        // Skips the second '&' of a literal pair so that it is not taken as a marker for the next
        // character.
        ++i;
    }
    return QString();
}

// Blank or whitespace-only texts are dropped, so callers can pass any property whether it is set
// or not. Duplicates are kept.
void TextWalk::Add(const QString& where, const QString& text)
{
    if (!text.trimmed().isEmpty())
        shown.append({where, text});
}

void TextWalk::Widget(const QString& where, QWidget* widget)
{
    // Each level appends " > " and the widget's name, so a label inside a modal dialog reads like
    // "modal > QDialog > QLabel".
    const QString here = where + QStringLiteral(" > ") + Name(widget);
    // Only top-level windows and dock widgets show a title bar, so only their window titles are
    // recorded.
    if (widget->isWindow() || qobject_cast<QDockWidget*>(widget))
        Add(here + QStringLiteral(" title"), widget->windowTitle());
    Add(here + QStringLiteral(" tooltip"), widget->toolTip());
    Add(here + QStringLiteral(" status tip"), widget->statusTip());
    Add(here + QStringLiteral(" what's this"), widget->whatsThis());
    // These class checks are separate ifs, not else-ifs, so a widget that matches several classes
    // adds each kind of text.
    if (auto* label = qobject_cast<QLabel*>(widget))
        Add(here, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        Add(here, button->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        Add(here, group->title());
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        Add(here, edit->text());
        Add(here + QStringLiteral(" placeholder"), edit->placeholderText());
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Every combo item is recorded, not just the current one, because opening the list shows
        // them all.
        for (int i = 0; i < combo->count(); ++i)
            Add(here + QStringLiteral(" item %1").arg(i), combo->itemText(i));
    }
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            Add(here + QStringLiteral(" tab %1").arg(i), tabs->tabText(i));
            Add(here + QStringLiteral(" tab %1 tooltip").arg(i), tabs->tabToolTip(i));
        }
    }
    if (auto* status = qobject_cast<QStatusBar*>(widget))
        Add(here + QStringLiteral(" message"), status->currentMessage());
    // Headers are read for horizontal, root-level columns only. Rows start at the view's root
    // index, so a view rooted lower in the model yields only that subtree.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
        const QAbstractItemModel* model = view->model();
        for (int column = 0; column < model->columnCount(); ++column)
            Add(here + QStringLiteral(" header %1").arg(column),
                model->headerData(column, Qt::Horizontal).toString());
        AddRows(*this, here, model, view->rootIndex());
    }
    // Menus are walked opened, as users see them.
    if (auto* button = qobject_cast<QToolButton*>(widget); button && button->menu())
        Menu(here + QStringLiteral(" menu"), button->menu());
    // Only direct children are taken, so each widget is reached once through the recursion. Menu
    // children are skipped here; they are read only through Menu (from a tool button, a submenu or
    // the popup seam).
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<QMenu*>(child))
            Widget(here, child);
    }
}

void TextWalk::Menu(const QString& where, QMenu* menu)
{
    Add(where + QStringLiteral(" title"), menu->title());
    // Open, a menu fills itself; personalised, it also shows its expand button.
    menu->popup(QPoint(0, 0));
    // Embedded widgets are read while the menu is up, before it is hidden.
    for (QAction* action : menu->actions()) {
        auto* widgetAction = qobject_cast<QWidgetAction*>(action);
        if (widgetAction && widgetAction->defaultWidget())
            Widget(where, widgetAction->defaultWidget());
    }
    // Items are read only after hide and Settle, so whatever the menu restores on closing is in
    // place. In bars_test, a personalised menu shows its full list again once closed.
    menu->hide();
    ProgramTest::Settle();
    QStringList items;
    for (QAction* action : menu->actions()) {
        // Hidden actions are left out of the item list. Widget actions are left out too, because
        // they were walked as widgets above.
        if (!action->isVisible() || qobject_cast<QWidgetAction*>(action))
            continue;
        if (action->isSeparator()) {
            items.append(QStringLiteral("-"));
            continue;
        }
        // The item list keeps the raw text, mnemonic and shortcut included. The location uses
        // PlainText, so paths read "Menu > Open..." rather than "&Open...\tCtrl+O".
        items.append(action->text());
        const QString item = where + QStringLiteral(" > ") + PlainText(action->text());
        Add(item, action->text());
        Add(item + QStringLiteral(" status tip"), action->statusTip());
        Add(item + QStringLiteral(" tooltip"), action->toolTip());
        // Submenus are opened and walked in turn, nested under this item's location.
        if (action->menu())
            Menu(item, action->menu());
    }
    // Keyed by where, so a menu walked twice at the same location keeps only its latest item list.
    menus.insert(where, items);
}

// Caption and text are recorded first, then the recording seams pick the answer. Without real
// boxes that answer is returned directly.
MsgAnswer WalkingSeams::ShowMessage(QWidget* parent, const QString& caption, const QString& text,
                                    MsgKind kind)
{
    m_walk->Add(QStringLiteral("message caption"), caption);
    m_walk->Add(QStringLiteral("message"), text);
    const MsgAnswer answer = RecordingSeams::ShowMessage(parent, caption, text, kind);
    if (!realMessageBoxes)
        return answer;
    // The zero-delay timer fires once the real box has entered its modal loop and is the active
    // modal widget. The box is then walked and answered from inside that loop.
    QTimer::singleShot(0, [this, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        m_walk->Widget(QStringLiteral("message box"), box);
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            const QMessageBox::StandardButton standard = box->standardButton(button);
            // A button without a standard role counts as the Merge answer. When several buttons
            // match, the last one in buttons() is clicked.
            const bool merge = standard == QMessageBox::NoButton && answer == MsgAnswer::Merge;
            if (merge || (answer == MsgAnswer::Yes && standard == QMessageBox::Yes)
                || (answer == MsgAnswer::No && standard == QMessageBox::No)
                || (answer == MsgAnswer::Cancel && standard == QMessageBox::Cancel)
                || (answer == MsgAnswer::Ok && standard == QMessageBox::Ok))
                chosen = button;
        }
        // Rejecting when nothing matches still ends the box's modal loop.
        if (chosen)
            chosen->click();
        else
            box->reject();
    });
    // The real box is shown through the base Seams, not RecordingSeams, while the queued timer
    // answers it.
    return Seams::ShowMessage(parent, caption, text, kind);
}

// Only the dialog's own title and filter are recorded; the files come from the recording seams.
QStringList WalkingSeams::ChooseFiles(QWidget* parent, const FileDialogRequest& request)
{
    m_walk->Add(QStringLiteral("file dialog title"), request.title);
    m_walk->Add(QStringLiteral("file dialog filter"), request.filter);
    return RecordingSeams::ChooseFiles(parent, request);
}

// The dialog is walked before it runs, so its texts are read as first shown, before any recorded
// answer is applied.
int WalkingSeams::RunModal(QDialog* dialog)
{
    m_walk->Widget(QStringLiteral("modal"), dialog);
    return RecordingSeams::RunModal(dialog);
}

// The location lists each action's data string, separated by spaces, so popups that differ only in
// their commands get distinct keys in menus.
QAction* WalkingSeams::ShowPopupMenu(QMenu* menu, const QPoint& globalPos)
{
    QStringList ids;
    for (const QAction* action : menu->actions())
        ids.append(action->data().toString());
    m_walk->Menu(QStringLiteral("popup (%1)").arg(ids.join(QLatin1Char(' '))), menu);
    return RecordingSeams::ShowPopupMenu(menu, globalPos);
}
