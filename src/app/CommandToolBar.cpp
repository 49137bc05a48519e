/*
 * A toolbar whose buttons are a list of ToolButtonSpec records in m_buttons. Every edit goes
 * through Changed, which rebuilds the bar's QActions from that list and emits buttonsChanged. Each
 * shown button is a ButtonAction that mirrors a command of the ActionManager. While customising,
 * or with Alt held, an event filter on the button widgets turns a left press and move into a drag
 * that carries the spec as JSON. The global g_drag names the source bar and index, so a drop on a
 * CommandToolBar moves the button, and an ignored drop that nobody claimed removes it.
 */
#include "app/CommandToolBar.h"

#include "app/BarManager.h"
#include "app/Commands.h"
#include "platform/ActionManager.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

namespace {

// The only drag format the bars accept; dragEnterEvent and dropEvent read the spec back from data
// under it.
const QString kButtonMime = QStringLiteral("application/x-karvello-toolbar-button");

// The button being dragged, while a drag runs.
struct ButtonDrag {
    // A QPointer, so it turns null if the source bar is destroyed mid-drag. Whoever takes over the
    // drag sets it to null; StartDrag reads null as "claimed".
    QPointer<CommandToolBar> bar;
    int index = -1;
};
// One drag runs at a time, so a single global is enough; StartDrag sets it and clears it again
// once the drag has ended.
ButtonDrag g_drag;

// A toolbar's own copy of a command: it follows the command's state and runs it,
// but shows the picture and the tooltip the button asks for.
class ButtonAction : public QAction {
public:
    // The copy takes the command's state now and again on each change; triggering the copy
    // triggers the command itself.
    ButtonAction(QAction* command, const BarManager* bars, const ToolButtonSpec& button,
                 QObject* parent)
        : QAction(parent), m_command(command), m_bars(bars), m_button(button)
    {
        Follow();
        connect(command, &QAction::changed, this, &ButtonAction::Follow);
        connect(this, &QAction::triggered, command, [command] { command->trigger(); });
    }

private:
    // The text comes from ActionManager::PlainText and the picture from BarManager::ButtonIcon, so
    // the spec's imageOf and userImage choose the icon rather than the command.
    void Follow()
    {
        const QString id = m_button.id;
        setEnabled(m_command->isEnabled());
        setCheckable(m_command->isCheckable());
        setChecked(m_command->isChecked());
        setText(m_bars->Actions()->PlainText(id));
        setStatusTip(m_command->statusTip());
        setIcon(m_bars->ButtonIcon(m_button));
        // Stays empty with tooltips off; eventFilter also swallows ToolTip events then, since Qt
        // would show the text instead. With key hints on and a shortcut set, a tip reads like
        // "Copy (Ctrl+C)".
        QString tip;
        if (m_bars->Options().toolTips) {
            tip = m_command->toolTip();
            const QKeySequence key = m_command->shortcut();
            if (m_bars->Options().keysInToolTips && !key.isEmpty()) {
                //: A toolbar button's tooltip: the command's tooltip, then its shortcut key.
                tip = QCoreApplication::translate("CommandToolBar", "%1 (%2)")
                          .arg(tip, key.toString(QKeySequence::NativeText));
            }
        }
        setToolTip(tip);
    }

    QAction* m_command;
    const BarManager* m_bars;
    ToolButtonSpec m_button;
};

// An explicit look wins, but a button with no icon always falls back to text only. Default gives
// text under the icon only when text labels are on; for example, Default with an icon and labels
// off gives IconOnly.
Qt::ToolButtonStyle StyleFor(ToolButtonSpec::Look look, bool hasIcon, bool textLabels)
{
    switch (look) {
    case ToolButtonSpec::Look::Image:
        return hasIcon ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly;
    case ToolButtonSpec::Look::Text:
        return Qt::ToolButtonTextOnly;
    case ToolButtonSpec::Look::ImageAndText:
        return hasIcon ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextOnly;
    case ToolButtonSpec::Look::Default:
        break;
    }
    if (!hasIcon)
        return Qt::ToolButtonTextOnly;
    return textLabels ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly;
}

} // namespace

// Each spec has only its id set; look, image and hidden keep their defaults.
ToolButtonList ToButtons(const QStringList& ids)
{
    ToolButtonList buttons;
    for (const QString& id : ids) {
        ToolButtonSpec button;
        button.id = id;
        buttons.append(button);
    }
    return buttons;
}

// The hidden flag is not carried; a dropped button always arrives shown.
QMimeData* NewButtonMimeData(const ToolButtonSpec& button)
{
    const QJsonObject object{{QStringLiteral("id"), button.id},
                             {QStringLiteral("look"), int(button.look)},
                             {QStringLiteral("imageOf"), button.imageOf},
                             {QStringLiteral("userImage"), button.userImage}};
    auto* data = new QMimeData;
    data->setData(kButtonMime, QJsonDocument(object).toJson(QJsonDocument::Compact));
    return data;
}

// Malformed JSON gives an empty object and so an empty id, which returns false. A look outside the
// enum's range, say 7 or -1, becomes Default; a missing userImage becomes -1.
bool ReadButtonMimeData(const QMimeData* data, ToolButtonSpec* button)
{
    if (!data || !data->hasFormat(kButtonMime))
        return false;
    const QJsonObject object = QJsonDocument::fromJson(data->data(kButtonMime)).object();
    const int look = object.value(QStringLiteral("look")).toInt();
    button->id = object.value(QStringLiteral("id")).toString();
    button->look = look >= 0 && look <= int(ToolButtonSpec::Look::ImageAndText)
                       ? ToolButtonSpec::Look(look)
                       : ToolButtonSpec::Look::Default;
    button->imageOf = object.value(QStringLiteral("imageOf")).toString();
    button->userImage = object.value(QStringLiteral("userImage")).toInt(-1);
    button->hidden = false;
    return !button->id.isEmpty();
}

// Prefers a move when the drag allows one, otherwise a copy, so a copy-only source can still drop
// here.
void AcceptButtonDrag(QDropEvent* event)
{
    event->setDropAction(event->possibleActions().testFlag(Qt::MoveAction) ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

// The key is the object name, which is the bar's place in the saved layout.
CommandToolBar::CommandToolBar(const QString& title, const QString& key, bool userDefined,
                               BarManager* bars, QWidget* parent)
    : QToolBar(title, parent), m_bars(bars), m_userDefined(userDefined)
{
    setObjectName(key);
    setAcceptDrops(true);
    // Each button gets its own style; the toolbar's is never handed down.
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// A static runner that StartDrag calls; its default runs a move-only drag. It can be replaced
// through the returned reference.
std::function<Qt::DropAction(QDrag*)>& CommandToolBar::DragRunner()
{
    static std::function<Qt::DropAction(QDrag*)> runner = [](QDrag* drag) {
        return drag->exec(Qt::MoveAction, Qt::MoveAction);
    };
    return runner;
}

// Only after a first build: m_built starts false, so the first call always builds even when the
// list compares equal.
void CommandToolBar::SetButtons(const ToolButtonList& buttons)
{
    // A stored list that is the one shown (most often the first one) leaves the bar as it is.
    if (m_built && buttons == m_buttons)
        return;
    m_buttons = buttons;
    Changed();
}

void CommandToolBar::SetDefaultButtons(const ToolButtonList& buttons)
{
    m_defaults = buttons;
}

// Goes through SetButtons, so a bar already at its defaults is not rebuilt.
void CommandToolBar::Reset()
{
    SetButtons(m_defaults);
}

void CommandToolBar::InsertButton(int index, const ToolButtonSpec& button)
{
    // The index is clamped: -5 inserts at the front, anything past the end appends.
    m_buttons.insert(qBound(0, index, int(m_buttons.size())), button);
    Changed();
}

// Example: [A, |, B, |, C] minus B at 2 gives [A, |, |, C]; the separators at 1 and 2 are
// neighbours, so the one at 2 goes too, leaving [A, |, C]. Removing B from [A, |, B] leaves a
// trailing separator, which is also removed.
void CommandToolBar::RemoveButton(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    m_buttons.removeAt(index);
    // A group separator left at either end, or next to another, goes with it.
    auto separatorAt = [this](int i) {
        return i >= 0 && i < m_buttons.size() && m_buttons.at(i).id == kSeparator;
    };
    if (separatorAt(index) && (index == 0 || index == m_buttons.size() - 1 || separatorAt(index - 1)))
        m_buttons.removeAt(index);
    else if (separatorAt(index - 1) && index == m_buttons.size())
        m_buttons.removeAt(index - 1);
    Changed();
}

// Within one bar, index is a drop position counted before removal, so it drops by one when past
// `from`. For [A, B, C], moving A to 3 gives index 2, [B, C], then [B, C, A]. Across bars the
// target inserts first and the source then removes, tidying separators; each bar emits
// buttonsChanged.
void CommandToolBar::MoveButton(int from, CommandToolBar* to, int index)
{
    if (from < 0 || from >= m_buttons.size())
        return;
    const ToolButtonSpec button = m_buttons.at(from);
    if (to == this) {
        if (index > from)
            --index;
        m_buttons.removeAt(from);
        m_buttons.insert(qBound(0, index, int(m_buttons.size())), button);
        Changed();
        return;
    }
    to->InsertButton(index, button);
    RemoveButton(from);
}

// Out of range or unchanged does nothing, so no needless rebuild or signal.
void CommandToolBar::SetButtonHidden(int index, bool hidden)
{
    if (index < 0 || index >= m_buttons.size() || m_buttons.at(index).hidden == hidden)
        return;
    m_buttons[index].hidden = hidden;
    Changed();
}

void CommandToolBar::SetTextLabels(bool on)
{
    if (m_textLabels == on)
        return;
    m_textLabels = on;
    Changed();
}

// Any earlier arrow is removed first, so repeated calls leave one at most. It is added last;
// Rebuild inserts buttons before m_customizeAction, so the arrow stays at the end. Its menu is
// filled only when it opens.
void CommandToolBar::EnableCustomizeButton(bool on, const QString& command, const QString& text)
{
    if (m_customizeAction) {
        removeAction(m_customizeAction);
        delete m_customizeAction;
        m_customizeAction = nullptr;
        m_customizeMenu = nullptr;
    }
    if (!on)
        return;
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("CustomizeButton"));
    button->setArrowType(Qt::DownArrow);
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolTip(text);
    m_customizeMenu = new QMenu(button);
    button->setMenu(m_customizeMenu);
    m_customizeCommand = new QAction(text, button);
    connect(m_customizeCommand, &QAction::triggered, this,
            [this, command] { m_bars->Actions()->Execute(command); });
    connect(m_customizeMenu, &QMenu::aboutToShow, this, &CommandToolBar::FillCustomizeMenu);
    m_customizeAction = addWidget(button);
}

// Rebuilt on each opening from the current list. Each item holds the index i it had then, and
// toggling it hides or shows the button at that index.
void CommandToolBar::FillCustomizeMenu()
{
    m_customizeMenu->clear();
    QMenu* buttons = m_customizeMenu->addMenu(tr("&Add or Remove Buttons"));
    for (int i = 0; i < m_buttons.size(); ++i) {
        const ToolButtonSpec& button = m_buttons.at(i);
        if (button.id == kSeparator)
            continue;
        QAction* item = buttons->addAction(m_bars->ButtonIcon(button),
                                           m_bars->Actions()->PlainText(button.id));
        item->setCheckable(true);
        item->setChecked(!button.hidden);
        connect(item, &QAction::toggled, this, [this, i](bool shown) { SetButtonHidden(i, !shown); });
    }
    buttons->addSeparator();
    connect(buttons->addAction(tr("&Reset Toolbar")), &QAction::triggered, this, &CommandToolBar::Reset);
    m_customizeMenu->addAction(m_customizeCommand);
}

// Every change to m_buttons ends here, so the widgets and listeners follow each edit.
void CommandToolBar::Changed()
{
    Rebuild();
    emit buttonsChanged();
}

// m_actions runs parallel to m_buttons: one entry per spec, null for a hidden button or an unknown
// command, so an index means the same in both. Old actions are deleted later, as Rebuild can run
// inside an event of one of their own widgets, such as the context menu.
void CommandToolBar::Rebuild()
{
    for (QAction* action : std::as_const(m_actions)) {
        if (action) {
            removeAction(action);
            action->deleteLater();
        }
    }
    m_actions.clear();
    m_built = true;
    // 32 or 16 pixels, following the shared large-icons option.
    const int size = m_bars->Options().largeIcons ? 32 : 16;
    setIconSize(QSize(size, size));
    for (const ToolButtonSpec& button : std::as_const(m_buttons)) {
        QAction* command = m_bars->Actions()->action(button.id);
        if (button.hidden || (button.id != kSeparator && !command)) {
            m_actions.append(nullptr);
            continue;
        }
        QAction* action = button.id == kSeparator ? new QAction(this)
                                                    : new ButtonAction(command, m_bars, button, this);
        action->setSeparator(button.id == kSeparator);
        // Inserted before the customise arrow; with no arrow, m_customizeAction is null and the
        // action is appended.
        insertAction(m_customizeAction, action);
        m_actions.append(action);
        // The filter on every button and separator widget lets eventFilter map mouse events back
        // to an index.
        if (auto* widget = qobject_cast<QToolButton*>(widgetForAction(action))) {
            widget->setToolButtonStyle(StyleFor(button.look, !action->icon().isNull(), m_textLabels));
            widget->installEventFilter(this);
        } else if (QWidget* separator = widgetForAction(action)) {
            separator->installEventFilter(this);
        }
    }
}

QToolButton* CommandToolBar::ButtonWidget(int index) const
{
    QAction* action = m_actions.value(index);
    return action ? qobject_cast<QToolButton*>(widgetForAction(action)) : nullptr;
}

int CommandToolBar::IndexOfWidget(const QObject* widget) const
{
    for (int i = 0; i < m_actions.size(); ++i) {
        if (m_actions.at(i) && widgetForAction(m_actions.at(i)) == widget)
            return i;
    }
    return -1;
}

// Returns the index of the first visible widget whose centre lies beyond pos along the bar, else
// the list size. Horizontally, with centres at x 10, 30 and 50, x 35 gives 2 and x 60 gives 3.
int CommandToolBar::IndexAt(const QPoint& pos) const
{
    const bool across = orientation() == Qt::Horizontal;
    for (int i = 0; i < m_actions.size(); ++i) {
        QWidget* widget = m_actions.at(i) ? widgetForAction(m_actions.at(i)) : nullptr;
        if (!widget || !widget->isVisible())
            continue;
        const QRect rect = widget->geometry();
        if (across ? pos.x() < rect.center().x() : pos.y() < rect.center().y())
            return i;
    }
    return int(m_buttons.size());
}

// Only mouse and context-menu events on known button widgets are handled; others go to QToolBar
// unchanged.
bool CommandToolBar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
        break;
    case QEvent::ToolTip:
        // An action without a tooltip shows its text as one: none at all, if asked.
        if (!m_bars->Options().toolTips)
            return true;
        return QToolBar::eventFilter(watched, event);
    default:
        return QToolBar::eventFilter(watched, event);
    }
    const int index = IndexOfWidget(watched);
    if (index < 0)
        return QToolBar::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A left press while customising or with Alt held is recorded and swallowed, so the
        // command does not run.
        if (mouse->button() == Qt::LeftButton
            && (m_bars->IsCustomizing() || mouse->modifiers().testFlag(Qt::AltModifier))) {
            m_pressIndex = index;
            m_pressPos = mouse->globalPosition().toPoint();
            return true;  // the command does not run
        }
        m_pressIndex = -1;
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The drag starts once the pointer has moved the platform's drag distance (Manhattan
        // length) from the press.
        if (m_pressIndex >= 0 && mouse->buttons().testFlag(Qt::LeftButton)
            && (mouse->globalPosition().toPoint() - m_pressPos).manhattanLength()
                   >= QApplication::startDragDistance()) {
            const int dragged = m_pressIndex;
            m_pressIndex = -1;
            // The drag runs outside the button's own event: it may be deleted by it.
            QMetaObject::invokeMethod(this, [this, dragged] { StartDrag(dragged); },
                                      Qt::QueuedConnection);
            return true;
        }
        // Smaller moves after a recorded press are swallowed, so the button does not show itself
        // pressed.
        if (m_pressIndex >= 0)
            return true;
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // While customising, releases and double clicks never reach the button, so no click
        // triggers the command.
        if (m_pressIndex >= 0 || m_bars->IsCustomizing()) {
            m_pressIndex = -1;
            return true;
        }
        break;
    case QEvent::ContextMenu:
        // Right click while customising opens the button's own menu; its result is applied before
        // the menu is deleted.
        if (m_bars->IsCustomizing()) {
            if (QMenu* menu = NewButtonMenu(index, this)) {
                menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
                delete menu;
            }
            return true;
        }
        break;
    default:
        break;
    }
    return QToolBar::eventFilter(watched, event);
}

// g_drag is set before the drag runs and read right after. Only an ignored drop that no target
// claimed removes the button; a drop on another bar has already moved it.
void CommandToolBar::StartDrag(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(NewButtonMimeData(m_buttons.at(index)));
    if (QToolButton* widget = ButtonWidget(index))
        drag->setPixmap(widget->grab());
    g_drag = {this, index};
    const Qt::DropAction result = DragRunner()(drag);
    // A drop on a toolbar moved the button itself; dropped anywhere else it goes.
    const bool dropped = !g_drag.bar;
    g_drag = {};
    if (result == Qt::IgnoreAction && !dropped)
        RemoveButton(index);
    drag->deleteLater();
}

// For other drop targets that take a button: it leaves its bar, and the claim stops StartDrag from
// removing it a second time.
void CommandToolBar::TakeDraggedButton()
{
    if (CommandToolBar* bar = g_drag.bar) {
        const int index = g_drag.index;
        g_drag.bar = nullptr;
        bar->RemoveButton(index);
    }
}

// Claims the drag without removing anything, so the button stays on its bar.
void CommandToolBar::KeepDraggedButton()
{
    g_drag.bar = nullptr;
}

// Only a button whose command still exists is accepted.
void CommandToolBar::dragEnterEvent(QDragEnterEvent* event)
{
    ToolButtonSpec button;
    if (ReadButtonMimeData(event->mimeData(), &button)
        && m_bars->Actions()->action(button.id)) {
        AcceptButtonDrag(event);
        return;
    }
    QToolBar::dragEnterEvent(event);
}

// Repaints only when the drop position changes; the mark follows the pointer.
void CommandToolBar::dragMoveEvent(QDragMoveEvent* event)
{
    const int index = IndexAt(event->position().toPoint());
    if (index != m_dropIndex) {
        m_dropIndex = index;
        update();
    }
    AcceptButtonDrag(event);
}

void CommandToolBar::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dropIndex = -1;
    update();
    QToolBar::dragLeaveEvent(event);
}

// With a source bar in g_drag the button moves; data from elsewhere inserts a copy of the spec.
void CommandToolBar::dropEvent(QDropEvent* event)
{
    m_dropIndex = -1;
    update();
    ToolButtonSpec button;
    if (!ReadButtonMimeData(event->mimeData(), &button) || !m_bars->Actions()->action(button.id)) {
        event->ignore();
        return;
    }
    const int index = IndexAt(event->position().toPoint());
    if (CommandToolBar* source = g_drag.bar) {
        const int from = g_drag.index;
        g_drag.bar = nullptr;
        source->MoveButton(from, this, index);
    } else {
        InsertButton(index, button);
    }
    AcceptButtonDrag(event);
}

// The mark goes before the first built widget at or after the drop index, or after all children
// when none is left; it is two pixels thick.
void CommandToolBar::paintEvent(QPaintEvent* event)
{
    QToolBar::paintEvent(event);
    if (m_dropIndex < 0)
        return;
    // A bar where the dragged button would go.
    QRect mark;
    QWidget* next = nullptr;
    for (int i = m_dropIndex; i < m_actions.size() && !next; ++i) {
        if (m_actions.at(i))
            next = widgetForAction(m_actions.at(i));
    }
    const bool across = orientation() == Qt::Horizontal;
    if (next) {
        const QRect rect = next->geometry();
        mark = across ? QRect(rect.left() - 1, rect.top(), 2, rect.height())
                      : QRect(rect.left(), rect.top() - 1, rect.width(), 2);
    } else {
        const QRect rect = childrenRect();
        mark = across ? QRect(rect.right() + 1, rect.top(), 2, rect.height())
                      : QRect(rect.left(), rect.bottom() + 1, rect.width(), 2);
    }
    QPainter painter(this);
    // In the bar's text colour, which each look keeps legible on the bar (Text is for
    // white fields and vanishes on a dark bar).
    painter.fillRect(mark, palette().color(QPalette::WindowText));
}

// Separators get no menu. `change` edits the spec at index only while the index is still in range,
// then rebuilds.
QMenu* CommandToolBar::NewButtonMenu(int index, QWidget* parent)
{
    const ToolButtonSpec button = m_buttons.value(index);
    if (button.id == kSeparator)
        return nullptr;
    auto* menu = new QMenu(parent);
    auto change = [this, index](const std::function<void(ToolButtonSpec&)>& edit) {
        if (index < m_buttons.size()) {
            edit(m_buttons[index]);
            Changed();
        }
    };
    connect(menu->addAction(tr("&Reset to Default")), &QAction::triggered, this,
            [change] { change([](ToolButtonSpec& b) { b = ToolButtonSpec{b.id}; }); });
    connect(menu->addAction(tr("&Delete")), &QAction::triggered, this,
            [this, index] { RemoveButton(index); });
    menu->addSeparator();
    auto* looks = new QActionGroup(menu);
    const struct {
        ToolButtonSpec::Look look;
        const char* text;
    } lookItems[] = {
        //: A toolbar button's look: its picture only.
        {ToolButtonSpec::Look::Image, QT_TR_NOOP("&Image")},
        //: A toolbar button's look: its text only.
        {ToolButtonSpec::Look::Text, QT_TR_NOOP("&Text")},
        {ToolButtonSpec::Look::ImageAndText, QT_TR_NOOP("Image &and Text")},
    };
    for (const auto& item : lookItems) {
        QAction* action = menu->addAction(tr(item.text));
        action->setCheckable(true);
        action->setChecked(button.look == item.look);
        looks->addAction(action);
        const ToolButtonSpec::Look look = item.look;
        connect(action, &QAction::triggered, this, [change, look] {
            change([look](ToolButtonSpec& b) { b.look = look; });
        });
    }
    // "Own Image" clears both the borrowed command image and the user image.
    QMenu* images = menu->addMenu(tr("Change Button I&mage"));
    connect(images->addAction(tr("&Own Image")), &QAction::triggered, this, [change] {
        change([](ToolButtonSpec& b) {
            b.imageOf.clear();
            b.userImage = -1;
        });
    });
    images->addSeparator();
    for (const QString& id : m_bars->CommandsWithImages()) {
        QAction* action = images->addAction(m_bars->Actions()->action(id)->icon(),
                                            m_bars->Actions()->PlainText(id));
        connect(action, &QAction::triggered, this, [change, id] {
            change([id](ToolButtonSpec& b) {
                b.imageOf = id;
                b.userImage = -1;
            });
        });
    }
    if (!m_bars->UserImages().isEmpty()) {
        QMenu* user = images->addMenu(tr("&User Images"));
        for (int i = 0; i < m_bars->UserImages().size(); ++i) {
            QAction* action = user->addAction(QIcon(m_bars->UserImages().at(i)), tr("Image %1").arg(i + 1));
            connect(action, &QAction::triggered, this, [change, i] {
                change([i](ToolButtonSpec& b) {
                    b.imageOf.clear();
                    b.userImage = i;
                });
            });
        }
    }
    menu->addSeparator();
    QAction* group = menu->addAction(tr("&Start Group"));
    group->setCheckable(true);
    // The button starts a group when a separator precedes it. Toggling removes that entry or
    // inserts a default spec in front; the first button cannot start one.
    const bool grouped = index > 0 && m_buttons.at(index - 1).id == kSeparator;
    group->setChecked(grouped);
    group->setEnabled(index > 0);
    connect(group, &QAction::triggered, this, [this, index, grouped] {
        if (grouped)
            m_buttons.removeAt(index - 1);
        else
            m_buttons.insert(index, ToolButtonSpec{});
        Changed();
    });
    return menu;
}
