#pragma once
// What one application look paints with: the colours of its bars, menus, highlights,
// tooltips and document tabs, and the manner of a few of its shapes. LookStyle draws
// from it; the colours are chosen so that every text stays legible on its background.
#include <QColor>
#include <QList>

// A vertical fill from top to bottom (equal colours: a flat fill).
struct Fill {
    QColor top;
    QColor bottom;
};

struct LookScheme {
    int id = 0;              // the look's command id
    const char* key = "";    // a short name, for file names and messages

    // Menu bar and toolbars
    Fill bar;
    Fill dock;               // under the menu bar and behind toolbars drawn as rounded
                             // boxes; invalid: no boxes, the toolbars fill their row
    QColor barText;
    QColor barLine;          // the line under a toolbar, the toolbar separators
    QColor gripper;          // dots or lines of a toolbar's gripper
    QColor gripperLight;
    bool dottedGripper = true;
    // Status bar
    Fill status;
    QColor statusText;

    // Hot (hovered) and pressed buttons and menu bar items
    Fill hot;
    QColor hotBorder;
    QColor hotText;
    Fill pressed;
    QColor pressedBorder;
    bool bevel = false;      // raised and sunken bevels instead of filled boxes
    int radius = 0;          // corners of highlights and tabs

    // Menus
    QColor menu;
    Fill column;             // behind the images, left to right; invalid: no column
    QColor menuBorder;
    QColor menuText;
    QColor separator;
    Fill menuHot;            // the highlighted item
    QColor menuHotBorder;
    QColor menuHotText;

    // Tooltips
    Fill tip;
    QColor tipBorder;
    QColor tipText;

    // Document tabs: the strip behind them, their outline and text, and the line
    // that marks the active (and, where it has one, the hovered) tab.
    Fill tabStrip;
    QColor tabOutline;
    QColor tabText;
    QColor tabAccent;        // invalid: none
    bool accentOnHover = false;

    // Windows and dialogs
    QColor window;
    QColor windowText;
    QColor selection;
    QColor selectionText;
    QColor frame;            // the panes' borders
};

// The looks, by command id: 205 to 210 and 215 to 219.
const QList<LookScheme>& LookSchemes();
// The look with that id, or null.
const LookScheme* FindLookScheme(int id);

// The soft colours the document tabs take in turn, whatever the look.
const QList<QColor>& AutoTabColors();
QColor AutoTabColor(int index);
// The active tab's fill: its colour, lightened.
QColor ActiveTabColor(const QColor& color);

// WCAG contrast ratio of two colours: 1 (same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);
