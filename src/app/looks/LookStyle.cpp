/*
 * A Qt proxy style over Fusion that paints menus, the menu bar, toolbars, the status bar,
 * tooltips, pane frames and the document tabs above an MDI area in the colours and shapes of one
 * LookScheme held in m_scheme. polish gives the bars and the MDI tab bar a matching palette, and
 * unpolish resets them under the same conditions. drawPrimitive and drawControl send the elements
 * they take over to private Draw helpers and pass everything else to the base style.
 * sizeFromContents and pixelMetric reserve the room those helpers assume: the menu image column,
 * the tab slant and the drop of inactive tabs.
 */
#include "app/looks/LookStyle.h"

#include <QComboBox>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QToolBar>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// Menu items: the column of images and check marks, the gap before the text, the
// room for a submenu's arrow, and the gap between a text and its shortcut.
constexpr int kMenuColumn = 28;
// These menu constants are read both by sizeFromContents, which widens items by them, and by
// DrawMenuItem and DrawMenuPanel, which place content by them, so changing one keeps size and
// drawing in step.
constexpr int kMenuTextGap = 8;
constexpr int kMenuArrowRoom = 20;
constexpr int kMenuShortcutGap = 24;
// The minimum height of a text item and the fixed height of a separator, both applied in
// sizeFromContents.
constexpr int kMenuItemMinHeight = 22;
constexpr int kMenuSeparatorHeight = 7;
// The slanted left side of a document tab, and how much lower an inactive tab starts.
constexpr int kTabSlant = 12;
// Added to every document tab's height, used in DrawTabShape to lower the top of inactive tabs,
// and halved to lower their labels.
constexpr int kInactiveTabDrop = 2;
// How much of a disabled image shows, in percent.
constexpr int kDisabledIconOpacity = 35;

// A linear blend per channel: towardB 0 returns a, 1 returns b, and 0.55 from black to white gives
// a grey of about 140 out of 255. The alpha of both inputs is dropped, so the result is opaque.
QColor Mix(const QColor& a, const QColor& b, double towardB)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * towardB),
                            float(a.greenF() + (b.greenF() - a.greenF()) * towardB),
                            float(a.blueF() + (b.blueF() - a.blueF()) * towardB));
}

// The gradient runs along y only, between the given logical rows; outside them QLinearGradient's
// default padding continues the end colours.
QLinearGradient VerticalGradient(const Fill& fill, int top, int bottom)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, fill.top);
    gradient.setColorAt(1, fill.bottom);
    return gradient;
}

// The toolbar a widget sits in, such as the menu bar in its movable pane.
const QToolBar* HostBar(const QWidget* widget)
{
    // Returns null for a null widget or for one whose parent is not a toolbar.
    return widget ? qobject_cast<const QToolBar*>(widget->parentWidget()) : nullptr;
}

// The fill across a whole bar: pieces of one bar drawn separately (items, the empty
// rest, a bar inside a toolbar) continue the same gradient.
void FillBar(QPainter* painter, const QRect& rect, const Fill& fill, const QWidget* widget)
{
    // For a widget inside a toolbar, the gradient spans the toolbar's height in the widget's own
    // coordinates. For example, a menu bar at y = 3 in a 30-pixel toolbar gets a gradient from -3
    // to 27, matching the toolbar around it.
    if (const QToolBar* host = HostBar(widget)) {
        const int top = -widget->y();
        painter->fillRect(rect, VerticalGradient(fill, top, top + host->height()));
        return;
    }
    // Otherwise the gradient spans the widget's height; with no widget it runs from row 0 to the
    // bottom of rect.
    const int height = widget ? widget->height() : rect.bottom() + 1;
    painter->fillRect(rect, VerticalGradient(fill, 0, height));
}

// The pane that holds the menu bar is drawn as the menu bar was on its own.
bool HoldsMenuBar(const QToolBar* toolBar)
{
    // Only a menu bar that is a direct child counts; one deeper in the toolbar's tree does not.
    return toolBar && toolBar->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// The libraries' tabs along the top take the look; a dialog's pages and the
// tabs of panes docked together keep plain tabs.
bool IsLibraryTabs(const QWidget* widget)
{
    // The tab bar must be a direct child of a QMdiArea.
    return widget && qobject_cast<const QMdiArea*>(widget->parentWidget());
}

bool IsDocumentTab(const QStyleOptionTab* tab, const QWidget* widget)
{
    // Only tabs along the top of the MDI area count; other tab shapes there keep the base drawing.
    return (tab->shape == QTabBar::RoundedNorth || tab->shape == QTabBar::TriangularNorth)
           && IsLibraryTabs(widget);
}

// A drop-down list's items come as menu items sized from the whole list's height;
// the base style lays them out as lines.
bool IsComboItem(const QWidget* widget)
{
    // The combo box is the widget passed for its popup's items, so those items, including their
    // sizes, stay with the base style.
    return qobject_cast<const QComboBox*>(widget);
}

void SetBarPalette(QWidget* widget, const QColor& back, const QColor& text)
{
    // setColor without a group sets every colour group, so the bar keeps these colours while
    // inactive or disabled.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    widget->setPalette(palette);
}

} // namespace

// QStyleFactory::create returns a new style, and QProxyStyle takes ownership of it as its base.
LookStyle::LookStyle(const LookScheme& scheme)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_scheme(scheme)
{
}

QPalette LookStyle::standardPalette() const
{
    const LookScheme& s = m_scheme;
    // Starts from a palette built from the window colour for both button and window, then
    // overrides the text, base, highlight and tooltip roles in each group.
    QPalette palette(s.window, s.window);
    // Disabled text is window text moved 55% toward the window colour, so it fades into the
    // background of whichever scheme is active.
    const QColor disabledText = Mix(s.windowText, s.window, 0.55);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::WindowText, disabled ? disabledText : s.windowText);
        palette.setColor(group, QPalette::ButtonText, disabled ? disabledText : s.windowText);
        // Text and Base stay black on white in every scheme, so editable fields look the same in
        // every look; disabled fields take the window colour instead.
        palette.setColor(group, QPalette::Text, disabled ? Mix(QColor(Qt::black), Qt::white, 0.55)
                                                         : QColor(Qt::black));
        palette.setColor(group, QPalette::Base, disabled ? s.window : QColor(Qt::white));
        palette.setColor(group, QPalette::AlternateBase, Mix(s.window, Qt::white, 0.6));
        palette.setColor(group, QPalette::Highlight, s.selection);
        palette.setColor(group, QPalette::HighlightedText, s.selectionText);
        // A palette holds only one tooltip colour, so the bottom end of the tip gradient stands in
        // for it.
        palette.setColor(group, QPalette::ToolTipBase, s.tip.bottom);
        palette.setColor(group, QPalette::ToolTipText, s.tipText);
    }
    return palette;
}

void LookStyle::polish(QWidget* widget)
{
    // The base style polishes first, so the palettes set below are applied last.
    QProxyStyle::polish(widget);
    const LookScheme& s = m_scheme;
    if (qobject_cast<QMenuBar*>(widget)) {
        // The menu bar takes the dock fill's bottom colour, matching the items and empty area,
        // which both paint with Dock().
        SetBarPalette(widget, Dock().bottom, s.barText);
    } else if (qobject_cast<QToolBar*>(widget)) {
        SetBarPalette(widget, s.bar.bottom, s.barText);
    } else if (qobject_cast<QStatusBar*>(widget)) {
        SetBarPalette(widget, s.status.bottom, s.statusText);
    } else if (qobject_cast<QTabBar*>(widget) && IsLibraryTabs(widget)) {
        // The strip behind the tabs: the bar fills it with its own background.
        QLinearGradient strip = VerticalGradient(s.tabStrip, 0, 1);
        // ObjectMode maps 0..1 onto the tab bar's own bounding rect, so one gradient fits whatever
        // height the bar has.
        strip.setCoordinateMode(QGradient::ObjectMode);
        QPalette palette = widget->palette();
        palette.setBrush(QPalette::Window, strip);
        palette.setColor(QPalette::WindowText, s.tabText);
        widget->setPalette(palette);
        // Without auto-fill, the Window brush would never be painted behind the tabs.
        widget->setAutoFillBackground(true);
    }
}

void LookStyle::unpolish(QWidget* widget)
{
    // This test mirrors polish, so only widgets whose palette polish replaced are reset to a
    // default QPalette.
    if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QToolBar*>(widget)
        || qobject_cast<QStatusBar*>(widget)
        || (qobject_cast<QTabBar*>(widget) && IsLibraryTabs(widget))) {
        widget->setPalette(QPalette());
        // Only the tab bar had auto-fill switched on.
        if (qobject_cast<QTabBar*>(widget))
            widget->setAutoFillBackground(false);
    }
    // The base style unpolishes last, the reverse of the order in polish.
    QProxyStyle::unpolish(widget);
}

void LookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const
{
    const LookScheme& s = m_scheme;
    switch (element) {
    case PE_PanelMenu:
        DrawMenuPanel(option, painter, widget);
        return;
    case PE_FrameMenu:
        // With bevel, the frame is the classic two-pixel raised panel, matching PM_MenuPanelWidth
        // of 2; otherwise it is a one-pixel line in menuBorder.
        if (s.bevel) {
            qDrawWinPanel(painter, option->rect, option->palette, false, nullptr);
        } else {
            painter->setPen(s.menuBorder);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        }
        return;
    case PE_PanelMenuBar:
        return;  // the bar's items and its empty area paint it whole
    case PE_PanelToolBar:
        FillBar(painter, option->rect, s.bar, widget);
        return;
    case PE_PanelButtonTool:
        // Only flat, auto-raise tool buttons take the look; other tool buttons keep the base
        // panel.
        if (option->state & State_AutoRaise) {
            DrawToolButtonPanel(option, painter);
            return;
        }
        break;
    case PE_IndicatorToolBarHandle:
        DrawGripper(option, painter);
        return;
    case PE_IndicatorToolBarSeparator: {
        const QRect r = option->rect;
        // State_Horizontal means the toolbar runs across, so the separator is a vertical line at
        // the centre x; otherwise it is a horizontal line at the centre y.
        const bool across = option->state & State_Horizontal;
        const int middle = across ? r.center().x() : r.center().y();
        painter->setPen(s.gripper);
        if (across)
            painter->drawLine(middle, r.top() + 3, middle, r.bottom() - 3);
        else
            painter->drawLine(r.left() + 3, middle, r.right() - 3, middle);
        // A light line one pixel right of or below the dark one, also shifted one pixel at each
        // end, makes the separator look engraved.
        painter->setPen(s.gripperLight);
        if (across)
            painter->drawLine(middle + 1, r.top() + 4, middle + 1, r.bottom() - 2);
        else
            painter->drawLine(r.left() + 4, middle + 1, r.right() - 2, middle + 1);
        return;
    }
    case PE_PanelStatusBar:
        // The gradient spans the rect itself, and a barLine rule across the top divides the status
        // bar from the window above.
        painter->fillRect(option->rect, VerticalGradient(s.status, option->rect.top(),
                                                         option->rect.bottom() + 1));
        painter->setPen(s.barLine);
        painter->drawLine(option->rect.topLeft(), option->rect.topRight());
        return;
    case PE_FrameStatusBarItem:
        // Drawing nothing here leaves status bar items without frames.
        return;
    case PE_PanelTipLabel:
        painter->fillRect(option->rect, VerticalGradient(s.tip, option->rect.top(),
                                                         option->rect.bottom() + 1));
        painter->setPen(s.tipBorder);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        return;
    case PE_FrameTabBarBase:
        // Tab bars outside an MDI area keep the base frame.
        if (!IsLibraryTabs(widget))
            break;
        DrawTabBarBase(option, painter);
        return;
    case PE_IndicatorTabClose:
        DrawTabClose(option, painter);
        return;
    case PE_Frame:
        DrawPaneFrame(option, painter, widget);
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void LookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    switch (element) {
    case CE_MenuItem:
        // Combo popup items go to the base style, matching sizeFromContents.
        if (IsComboItem(widget))
            break;
        DrawMenuItem(option, painter);
        return;
    case CE_MenuEmptyArea:
        return;  // the menu's panel is already there
    case CE_MenuBarItem:
        DrawMenuBarItem(option, painter, widget);
        return;
    case CE_MenuBarEmptyArea:
        // The empty part of the menu bar continues the same Dock() gradient as its items.
        FillBar(painter, option->rect, Dock(), widget);
        return;
    case CE_ToolBar:
        DrawToolBar(option, painter, widget);
        return;
    case CE_TabBarTabShape:
        // Only document tabs are drawn here; DrawTabShape relies on this cast having succeeded.
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option); tab && IsDocumentTab(tab, widget)) {
            DrawTabShape(option, painter);
            return;
        }
        break;
    case CE_TabBarTabLabel:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option); tab && IsDocumentTab(tab, widget)) {
            // The text sits beside the slanted side, in the look's tab text colour.
            QStyleOptionTab label(*tab);
            // Works on a copy, so the caller's option is left unchanged; the left edge moves past
            // the slant that sizeFromContents added.
            label.rect.setLeft(label.rect.left() + kTabSlant);
            // Inactive tabs start kInactiveTabDrop lower, so their label moves down by half of
            // that, 1 pixel, to stay centred.
            if (!(tab->state & State_Selected))
                label.rect.translate(0, kInactiveTabDrop / 2);
            // The base style draws label text in WindowText, so setting that role recolours the
            // text.
            label.palette.setColor(QPalette::WindowText, m_scheme.tabText);
            QProxyStyle::drawControl(element, &label, painter, widget);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void LookStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const
{
    // A tool button with a menu but no separate popup part loses the HasMenu flag on a copy, so
    // the base style draws it without the small menu arrow.
    if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
        control == CC_ToolButton && button
        && (button->arrowType != Qt::NoArrow || HoldsMenuBar(HostBar(widget)))
        && (button->features & QStyleOptionToolButton::HasMenu)
        && !(button->features & QStyleOptionToolButton::MenuButtonPopup)) {
        // A button that is an arrow opening a menu, or a menu's title in the menu
        // bar's pane, needs no small arrow (on a title it covers the text).
        QStyleOptionToolButton plain(*button);
        plain.features &= ~QStyleOptionToolButton::HasMenu;
        QProxyStyle::drawComplexControl(control, &plain, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

int LookStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_MenuPanelWidth:
        // qDrawWinPanel's bevel is two pixels wide and the plain border one; DrawMenuPanel uses
        // this value to start the image column inside the frame.
        return m_scheme.bevel ? 2 : 1;
    case PM_MenuHMargin:
        // No horizontal margin, so items and their highlight reach the panel frame.
        return 0;
    case PM_MenuBarPanelWidth:
        // The menu bar draws no frame, leaving its items and empty area to paint it whole.
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize LookStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const
{
    switch (type) {
    case CT_MenuItem:
        if (IsComboItem(widget))
            break;
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            // Separators get a fixed height at the width the base style proposed.
            if (item->menuItemType == QStyleOptionMenuItem::Separator)
                return QSize(size.width(), kMenuSeparatorHeight);
            if (item->menuItemType == QStyleOptionMenuItem::Normal
                || item->menuItemType == QStyleOptionMenuItem::DefaultItem
                || item->menuItemType == QStyleOptionMenuItem::SubMenu) {
                // The width adds the image column, the gap and the arrow room, plus the shortcut
                // gap when the text holds a tab before a shortcut. For example, a 100-pixel text
                // with a shortcut becomes 28 + 8 + 100 + 20 + 24 = 180 pixels wide.
                int width = kMenuColumn + kMenuTextGap + size.width() + kMenuArrowRoom;
                if (item->text.contains(QLatin1Char('\t')))
                    width += kMenuShortcutGap;
                // A default item is drawn bold, so it widens by the difference between the bold
                // and the regular advance of its text.
                if (item->menuItemType == QStyleOptionMenuItem::DefaultItem) {
                    QFont bold = item->font;
                    bold.setBold(true);
                    width += QFontMetrics(bold).horizontalAdvance(item->text)
                             - item->fontMetrics.horizontalAdvance(item->text);
                }
                // The height gets 8 pixels of padding but is never less than 22: a 16-pixel
                // content height gives 24, and a 12-pixel one gives 22.
                return QSize(width, std::max(size.height() + 8, kMenuItemMinHeight));
            }
        }
        break;
    case CT_TabBarTab:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option); tab && IsDocumentTab(tab, widget)) {
            const QSize base = QProxyStyle::sizeFromContents(type, option, size, widget);
            // Adds room for the slanted side and for the lower top of inactive tabs; DrawTabShape
            // and the label drawing use the same constants.
            return QSize(base.width() + kTabSlant, base.height() + kInactiveTabDrop);
        }
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

QPixmap LookStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                       const QStyleOption* option) const
{
    // Only the disabled mode is restyled.
    if (mode != QIcon::Disabled)
        return QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    // Grey and faint over whatever it lies on: light and dark bars, menus. One
    // drawing serves them all, as an icon keeps the pixmap it made first.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Format_ARGB32 is not premultiplied, so each pixel's alpha can be scaled without
        // adjusting its colour channels.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            // Alpha is cut to 35% with integer maths: a fully opaque 255 becomes 89, and a
            // transparent pixel stays transparent.
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * kDisabledIconOpacity / 100);
        }
    }
    return QPixmap::fromImage(image);
}

const Fill& LookStyle::Dock() const
{
    // A scheme whose dock top colour is invalid uses the bar fill, so the menu bar and its pane
    // follow the bar.
    return m_scheme.dock.top.isValid() ? m_scheme.dock : m_scheme.bar;
}

void LookStyle::DrawHighlight(QPainter* painter, const QRect& rect, const Fill& fill,
                              const QColor& border) const
{
    painter->save();
    const int radius = m_scheme.radius;
    // Antialiasing is on only for rounded corners, so square boxes keep crisp one-pixel edges.
    painter->setRenderHint(QPainter::Antialiasing, radius > 0);
    painter->setPen(border);
    painter->setBrush(VerticalGradient(fill, rect.top(), rect.bottom() + 1));
    // Insetting by half a pixel puts a one-pixel pen on pixel centres, keeping the border inside
    // rect.
    const QRectF box = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (radius > 0)
        painter->drawRoundedRect(box, radius, radius);
    else
        painter->drawRect(box);
    painter->restore();
}

void LookStyle::DrawBevel(QPainter* painter, const QRect& rect, bool sunken) const
{
    const QColor light = m_scheme.gripperLight;
    // Light top and left edges over dark bottom and right edges look raised, and sunken swaps
    // them; the dark edge is the scheme's hotBorder.
    const QColor dark = m_scheme.hotBorder;
    painter->save();
    painter->setPen(sunken ? dark : light);
    painter->drawLine(rect.topLeft(), rect.topRight());
    painter->drawLine(rect.topLeft(), rect.bottomLeft());
    painter->setPen(sunken ? light : dark);
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->restore();
}

void LookStyle::DrawMenuPanel(const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const LookScheme& s = m_scheme;
    // The whole panel is filled first and the column drawn on top; schemes whose column top colour
    // is invalid get no column.
    painter->fillRect(option->rect, s.menu);
    if (!s.column.top.isValid())
        return;
    const int frame = pixelMetric(PM_MenuPanelWidth, option, widget);
    const QRect column(option->rect.left() + frame, option->rect.top(), kMenuColumn,
                       option->rect.height());
    // The column's two colours run left to right across its width, not top to bottom.
    QLinearGradient across(column.left(), 0, column.right() + 1, 0);
    across.setColorAt(0, s.column.top);
    across.setColorAt(1, s.column.bottom);
    painter->fillRect(column, across);
}

void LookStyle::DrawMenuItem(const QStyleOption* option, QPainter* painter) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item)
        return;
    const LookScheme& s = m_scheme;
    const QRect r = item->rect;
    const bool hasColumn = s.column.top.isValid();
    const int textLeft = r.left() + kMenuColumn + kMenuTextGap;

    // A separator is one line across the item, starting 2 pixels before the text when there is a
    // column so the column stays unbroken; bevel adds a light line beneath for an engraved look.
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        const int y = r.center().y();
        const int left = hasColumn ? textLeft - 2 : r.left() + 3;
        painter->setPen(s.separator);
        painter->drawLine(left, y, r.right() - 3, y);
        if (s.bevel) {
            painter->setPen(s.gripperLight);
            painter->drawLine(left, y + 1, r.right() - 3, y + 1);
        }
        return;
    }
    if (item->menuItemType != QStyleOptionMenuItem::Normal
        && item->menuItemType != QStyleOptionMenuItem::DefaultItem
        && item->menuItemType != QStyleOptionMenuItem::SubMenu) {
        // Item types other than normal, default and submenu go to the base style, with no widget
        // passed.
        QProxyStyle::drawControl(CE_MenuItem, option, painter, nullptr);
        return;
    }

    const bool enabled = item->state & State_Enabled;
    const bool selected = item->state & State_Selected;
    painter->save();
    if (selected) {
        // With a column, the highlight is inset by one pixel at each side.
        const QRect box = hasColumn ? r.adjusted(1, 0, -1, 0) : r;
        if (enabled)
            DrawHighlight(painter, box, s.menuHot, s.menuHotBorder);
        else if (!s.bevel)  // a disabled item shows where the mouse is, and no more
            DrawHighlight(painter, box, Fill{s.menu, s.menu}, s.menuHotBorder);
    }
    // Disabled text fades 55% toward the menu colour, and selected enabled text takes menuHotText.
    const QColor text = !enabled ? Mix(s.menuText, s.menu, 0.55)
                                 : selected ? s.menuHotText : s.menuText;

    // The column: a check or radio mark, else the item's image; a checked item with
    // an image (a toolbar's buttons in its customise menu) shows the image in the
    // check's box.
    const QRect column(r.left(), r.top(), kMenuColumn, r.height());
    const bool checked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
    const bool checkedImage = checked && !item->icon.isNull();
    // An 18 by 18 box centred in the column, shared by the check mark, the radio dot and the image
    // of a checked item.
    const QRect checkBox(column.center().x() - 9, column.center().y() - 9, 18, 18);
    if (checkedImage) {
        // Under bevel, a checked image sits in a pressed-in box; otherwise it sits on the menu
        // highlight lightened 30% toward white.
        if (s.bevel)
            DrawBevel(painter, checkBox, true);
        else
            DrawHighlight(painter, checkBox, Fill{Mix(s.menuHot.top, Qt::white, 0.3),
                                                  Mix(s.menuHot.bottom, Qt::white, 0.3)},
                          s.menuHotBorder);
    }
    if (checked && !checkedImage) {
        const QRect box = checkBox;
        // The lightened box shows behind a check only when there is a column and the item is not
        // already highlighted.
        if (hasColumn && !selected)
            DrawHighlight(painter, box, Fill{Mix(s.menuHot.top, Qt::white, 0.3),
                                             Mix(s.menuHot.bottom, Qt::white, 0.3)},
                          s.menuHotBorder);
        painter->setRenderHint(QPainter::Antialiasing, true);
        // Exclusive items show a dot of radius 3.5; other checked items show a two-pixel tick
        // through three points around the box centre.
        if (item->checkType == QStyleOptionMenuItem::Exclusive) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(text);
            painter->drawEllipse(QPointF(box.center()) + QPointF(0.5, 0.5), 3.5, 3.5);
        } else {
            QPen pen(text, 2);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            const QPointF c = QPointF(box.center()) + QPointF(0.5, 0.5);
            painter->drawPolyline(QList<QPointF>{c + QPointF(-4, 0), c + QPointF(-1, 3),
                                                 c + QPointF(4, -3)});
        }
        painter->setRenderHint(QPainter::Antialiasing, false);
    } else if (!item->icon.isNull()) {
        // The image is fetched at the small icon size and the device's pixel ratio, in Disabled
        // mode for disabled items, and centred in the column.
        const int extent = pixelMetric(PM_SmallIconSize, option, nullptr);
        const QPixmap pixmap = item->icon.pixmap(QSize(extent, extent), painter->device()->devicePixelRatio(),
                                                 enabled ? QIcon::Normal : QIcon::Disabled);
        const QRect target(column.center().x() - extent / 2, column.center().y() - extent / 2,
                           extent, extent);
        painter->drawPixmap(target, pixmap);
    }

    // The text, its shortcut at the right, a submenu's arrow.
    int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip | Qt::TextShowMnemonic;
    // Mnemonic underlines are hidden unless the style hint asks for them.
    if (!styleHint(SH_UnderlineShortcut, option, nullptr))
        flags |= Qt::TextHideMnemonic;
    QFont font = item->font;
    if (item->menuItemType == QStyleOptionMenuItem::DefaultItem)
        font.setBold(true);
    painter->setFont(font);
    // The text runs from past the column and gap to kMenuArrowRoom before the right edge; the
    // shortcut, the part after the tab character, is right-aligned in the same rect.
    const QRect textRect(textLeft, r.top(), r.right() - kMenuArrowRoom - textLeft, r.height());
    const int tab = item->text.indexOf(QLatin1Char('\t'));
    const QString label = tab < 0 ? item->text : item->text.left(tab);
    auto drawText = [&](const QRect& rect, int align, const QString& string) {
        if (!enabled && s.bevel) {  // engraved, as on a grey face
            painter->setPen(s.gripperLight);
            painter->drawText(rect.translated(1, 1), flags | align, string);
        }
        painter->setPen(text);
        painter->drawText(rect, flags | align, string);
    };
    drawText(textRect, Qt::AlignLeft, label);
    if (tab >= 0)
        drawText(textRect, Qt::AlignRight, item->text.mid(tab + 1));
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        // A filled triangle pointing right, with its tip 2.5 pixels right of the middle of the
        // arrow room and its sides reaching 4 pixels back from it.
        const QPointF tip(r.right() - kMenuArrowRoom / 2 + 2.5, r.center().y() + 0.5);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        painter->setBrush(text);
        painter->drawPolygon(QPolygonF{tip + QPointF(-4, -4), tip, tip + QPointF(-4, 4)});
    }
    painter->restore();
}

void LookStyle::DrawMenuBarItem(const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item)
        return;
    const LookScheme& s = m_scheme;
    const QRect r = item->rect;
    // The item's rect takes the bar gradient first, so unselected items blend into the menu bar.
    FillBar(painter, r, Dock(), widget);
    const bool enabled = item->state & State_Enabled;
    // Disabled items never highlight; open means the item's menu is showing.
    const bool selected = enabled && (item->state & State_Selected);
    const bool open = selected && (item->state & State_Sunken);
    const QRect box = r.adjusted(0, 1, -1, -1);
    QColor text = s.barText;
    if (selected) {
        if (s.bevel) {
            // Under bevel, the item is raised when hot and sunken when open, and its text moves
            // one pixel down and right while open.
            DrawBevel(painter, box, open);
        } else if (open) {
            // An open menu hangs from its item: the item takes the menu's colours.
            if (s.column.top.isValid())
                DrawHighlight(painter, box, Fill{s.column.top, s.menu}, s.menuBorder);
            else
                DrawHighlight(painter, box, s.pressed, s.pressedBorder);
            // With a column, the open item takes the column-to-menu fill and the menu's text
            // colour; otherwise it takes the pressed look and hotText.
            text = s.column.top.isValid() ? s.menuText : s.hotText;
        } else {
            DrawHighlight(painter, box, s.hot, s.hotBorder);
            text = s.hotText;
        }
    }
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    if (!styleHint(SH_UnderlineShortcut, option, widget))
        flags |= Qt::TextHideMnemonic;
    painter->save();
    // Disabled text fades toward the bar's bottom colour.
    painter->setPen(enabled ? text : Mix(s.barText, s.bar.bottom, 0.55));
    painter->drawText(open && s.bevel ? r.translated(1, 1) : r, flags, item->text);
    painter->restore();
}

void LookStyle::DrawToolButtonPanel(const QStyleOption* option, QPainter* painter) const
{
    const LookScheme& s = m_scheme;
    const bool enabled = option->state & State_Enabled;
    // Checked buttons, marked by State_On, are drawn as pressed too.
    const bool down = option->state & (State_Sunken | State_On);
    const bool hot = enabled && (option->state & State_MouseOver);
    // An idle button draws nothing, so the bar behind it shows through.
    if (!down && !hot)
        return;
    const QRect box = option->rect;
    if (s.bevel)
        DrawBevel(painter, box, down);
    else if (down)
        DrawHighlight(painter, box, s.pressed, s.pressedBorder);
    else
        DrawHighlight(painter, box, s.hot, s.hotBorder);
}

void LookStyle::DrawGripper(const QStyleOption* option, QPainter* painter) const
{
    const LookScheme& s = m_scheme;
    const QRect r = option->rect;
    const bool across = option->state & State_Horizontal;  // the toolbar runs across
    painter->save();
    if (s.dottedGripper) {
        // A column of small raised dots.
        const int x = r.center().x() - 1;
        const int y = r.center().y() - 1;
        // One dot every 4 pixels, keeping 4 pixels clear at each end; a 25-pixel-tall gripper gets
        // dots at 4, 8, 12, 16 and 20. Each dot's light copy lies one pixel down and right of the
        // dark one, so the dot looks raised.
        for (int i = 4; i < (across ? r.height() : r.width()) - 4; i += 4) {
            const QPoint at = across ? QPoint(x, r.top() + i) : QPoint(r.left() + i, y);
            painter->fillRect(QRect(at + QPoint(1, 1), QSize(2, 2)), s.gripperLight);
            painter->fillRect(QRect(at, QSize(2, 2)), s.gripper);
        }
    } else {
        // One raised bar.
        const QRect bar = across ? QRect(r.center().x() - 1, r.top() + 3, 3, r.height() - 6)
                                 : QRect(r.left() + 3, r.center().y() - 1, r.width() - 6, 3);
        // A 3-pixel-wide bar centred across the gripper and stopping 3 pixels short of each end,
        // raised by DrawBevel.
        DrawBevel(painter, bar, false);
    }
    painter->restore();
}

void LookStyle::DrawToolBar(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const LookScheme& s = m_scheme;
    const QRect r = option->rect;
    const auto* toolBar = qobject_cast<const QToolBar*>(widget);
    // The menu bar's pane is filled with Dock() and gets no bottom line, like the menu bar itself.
    if (HoldsMenuBar(toolBar)) {
        FillBar(painter, r, Dock(), widget);
        return;
    }
    // Without a valid dock colour, for a widget that is not a toolbar, or for a vertical toolbar,
    // the bar fill is drawn with a barLine rule along the bottom.
    if (!s.dock.top.isValid() || !toolBar || toolBar->orientation() != Qt::Horizontal) {
        FillBar(painter, r, s.bar, widget);
        painter->setPen(s.barLine);
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        return;
    }
    // A rounded box as long as the buttons, on the dock's colour.
    FillBar(painter, r, s.dock, widget);
    // end finds the right edge of the rightmost visible item, but is at least 24 pixels in, so a
    // bar with no visible items still shows a small box.
    int end = r.left() + 24;
    for (QAction* action : toolBar->actions()) {
        if (const QWidget* item = toolBar->widgetForAction(action); item && item->isVisible())
            end = std::max(end, item->geometry().right());
    }
    // The box starts 1.5 pixels in and runs 4 pixels past end; a copy shifted one pixel right and
    // down, drawn in barLine, shows beneath it as a shadow.
    const QRectF box(r.left() + 1.5, r.top() + 1.5, end + 4 - r.left(), r.height() - 3);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(s.barLine);  // a shadow to the right and below
    painter->drawRoundedRect(box.translated(1, 1), 3, 3);
    painter->setBrush(VerticalGradient(s.bar, r.top(), r.bottom()));
    painter->drawRoundedRect(box, 3, 3);
    painter->restore();
}

void LookStyle::DrawTabShape(const QStyleOption* option, QPainter* painter) const
{
    // tab is not null-checked, because drawControl calls this only after its cast succeeded.
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    const LookScheme& s = m_scheme;
    const bool selected = tab->state & State_Selected;
    const bool hot = (tab->state & State_MouseOver) && (tab->state & State_Enabled);
    const QRect r = tab->rect;
    // Each tab's colour comes from its index, cycling through the automatic tab colours.
    const QColor color = AutoTabColor(tab->tabIndex);

    // A slanted left side, a rounded top right corner, a straight right side. The
    // active tab is taller and open at the bottom, into the document below it.
    const double top = r.top() + (selected ? 0.5 : kInactiveTabDrop + 0.5);
    const double bottom = r.bottom() + 1;
    const double left = r.left() + 0.5;
    const double right = r.right() - 0.5;
    // The top right corner is one pixel rounder than the scheme's radius and at least 2: radius 0
    // gives 2, and radius 3 gives 4.
    const double corner = std::max(2, s.radius + 1);
    QPainterPath outline;
    outline.moveTo(left, bottom);
    // The slanted side stops 2 pixels below the top, and a quadratic curve rounds it into the top
    // edge.
    outline.lineTo(left + kTabSlant - 2, top + 2);
    outline.quadTo(left + kTabSlant, top, left + kTabSlant + 2, top);
    outline.lineTo(right - corner, top);
    outline.quadTo(right, top, right, top + corner);
    outline.lineTo(right, bottom);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Active tabs blend from the twice-lightened to the once-lightened colour, so a channel of 100
    // runs from 216 down to 177. Inactive tabs run from 35% toward white down to the plain colour.
    const QColor fillTop = selected ? ActiveTabColor(ActiveTabColor(color)) : Mix(color, Qt::white, 0.35);
    const QColor fillBottom = selected ? ActiveTabColor(color) : color;
    QLinearGradient fill(0, top, 0, bottom);
    fill.setColorAt(0, fillTop);
    fill.setColorAt(1, fillBottom);
    painter->fillPath(outline, fill);
    // A 2.5-pixel accent stripe across the top, clipped to the outline so it follows the slant and
    // corner. It shows on the active tab, and on a hot tab only when accentOnHover is set.
    if (s.tabAccent.isValid() && (selected || (hot && s.accentOnHover))) {
        painter->save();
        painter->setClipPath(outline);
        painter->fillRect(QRectF(left + kTabSlant - 2, top, right - left, 2.5), s.tabAccent);
        painter->restore();
    }
    // Inactive outlines are blended 30% toward the tab's colour, so they look softer than the
    // active one.
    painter->setPen(QPen(selected ? s.tabOutline : Mix(s.tabOutline, color, 0.3), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(outline);
    if (s.bevel) {  // a raised edge inside the outline
        painter->setPen(QColor(255, 255, 255, 200));
        QPainterPath inner;
        inner.moveTo(left + 1.5, bottom);
        inner.lineTo(left + kTabSlant - 0.5, top + 2);
        inner.lineTo(right - corner, top + 1);
        painter->drawPath(inner);
    }
    if (!selected) {
        // Inactive tabs get a straight line along their bottom; the active tab has none, so it
        // opens into the document.
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(s.tabOutline);
        painter->drawLine(r.bottomLeft(), r.bottomRight());
    }
    painter->restore();
}

void LookStyle::DrawTabBarBase(const QStyleOption* option, QPainter* painter) const
{
    const auto* base = qstyleoption_cast<const QStyleOptionTabBarBase*>(option);
    // Only north-facing tab bars are drawn here; other shapes go to the base style with no widget.
    if (!base || (base->shape != QTabBar::RoundedNorth && base->shape != QTabBar::TriangularNorth)) {
        QProxyStyle::drawPrimitive(PE_FrameTabBarBase, option, painter, nullptr);
        return;
    }
    // The line the tabs stand on, broken under the active tab.
    const int y = base->rect.bottom();
    painter->save();
    painter->setPen(m_scheme.tabOutline);
    const QRect gap = base->selectedTabRect;
    // With an invalid selectedTabRect, the line runs unbroken under the whole bar.
    if (gap.isValid()) {
        painter->drawLine(base->rect.left(), y, gap.left(), y);
        painter->drawLine(gap.right(), y, base->rect.right(), y);
    } else {
        painter->drawLine(base->rect.left(), y, base->rect.right(), y);
    }
    painter->restore();
}

void LookStyle::DrawTabClose(const QStyleOption* option, QPainter* painter) const
{
    const LookScheme& s = m_scheme;
    const QRect r = option->rect;
    const bool down = option->state & State_Sunken;
    const bool hot = (option->state & State_MouseOver) && (option->state & State_Enabled);
    painter->save();
    // A background is drawn only while the mouse is over the button or it is pressed.
    if (down || hot) {
        if (s.bevel)
            DrawBevel(painter, r, down);
        else
            DrawHighlight(painter, r, down ? s.pressed : s.hot, down ? s.pressedBorder : s.hotBorder);
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The cross takes hotText over a highlight and tabText otherwise, with round caps; each arm
    // reaches 3.5 pixels from the centre.
    painter->setPen(QPen(hot || down ? s.hotText : s.tabText, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = QRectF(r).center();
    constexpr double arm = 3.5;
    painter->drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
    painter->drawLine(c + QPointF(-arm, arm), c + QPointF(arm, -arm));
    painter->restore();
}

void LookStyle::DrawPaneFrame(const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const QRect r = option->rect;
    const int width = pixelMetric(PM_DefaultFrameWidth, option, widget);
    painter->save();
    // Bevel schemes with frames at least 2 pixels wide get the sunken two-pixel panel; all others
    // get a one-pixel rectangle in the frame colour.
    if (m_scheme.bevel && width >= 2) {
        qDrawWinPanel(painter, r, option->palette, true, nullptr);
    } else {
        painter->setPen(m_scheme.frame);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}
