/*
 * Builds the fixed set of colour schemes the application's looks are drawn with, plus a few colour
 * helpers that go with them. Each scheme is filled in field by field by its own function. Shared
 * helpers copy tooltip or highlight values into a scheme, so the order of assignments matters
 * wherever one field is copied from another. MakeLookSchemes gathers the schemes into one list,
 * which LookSchemes builds once on first use and FindLookScheme searches by id. The remaining
 * functions pick a pale tab colour by index, lighten a colour for the active tab and measure the
 * contrast between two colours.
 */
#include "app/looks/LookScheme.h"

#include "platform/CommandIds.h"

#include <algorithm>
#include <cmath>

namespace {

// QColor::fromRgb ignores the alpha byte of a QRgb, so hex values written without one, such as
// 0x000000, still give opaque colours; the QColor(QRgb) constructor used elsewhere in this file
// does the same.
QColor Rgb(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

// A fill whose top and bottom match, so a vertical gradient drawn from it comes out as one solid
// colour.
Fill Flat(QRgb color)
{
    return {QColor(color), QColor(color)};
}

// The two ends of a vertical gradient, top first.
Fill Vertical(QRgb top, QRgb bottom)
{
    return {QColor(top), QColor(bottom)};
}

// Shared by the looks that keep the familiar pale yellow tooltips.
void YellowTips(LookScheme& s, QRgb border)
{
    s.tip = Flat(0xFFFFE1);
    s.tipBorder = QColor(border);
    s.tipText = Rgb(0x000000);
}

// Shared by the looks that use the soft white-to-lavender tooltips.
void SoftTips(LookScheme& s)
{
    s.tip = Vertical(0xFFFFFF, 0xE4E5F0);
    s.tipBorder = Rgb(0x767676);
    s.tipText = Rgb(0x4C4C4C);
}

// The same fill, border and text for hot bar items and highlighted menu items.
void SameHighlight(LookScheme& s)
{
    // Copies the values as they are at the time of the call, so it must follow the assignments of
    // hot, hotBorder and hotText; setting those afterwards would leave the menu highlight on the
    // old colours.
    s.menuHot = s.hot;
    s.menuHotBorder = s.hotBorder;
    s.menuHotText = s.hotText;
}

// The only scheme in this file that sets bevel, which LookStyle answers with raised and sunken
// edges instead of filled highlight boxes.
LookScheme Windows2000()
{
    LookScheme s;
    s.id = ID_VIEW_APPLOOK_WIN_2000;
    s.key = "windows-2000";
    s.bar = Flat(0xD4D0C8);
    s.barText = Rgb(0x000000);
    s.barLine = Rgb(0x808080);
    s.gripper = Rgb(0x808080);
    s.gripperLight = Rgb(0xFFFFFF);
    s.dottedGripper = false;
    // The status, hot and pressed fills all repeat the bar's flat fill, so under bevel an item
    // stands out only by its edges.
    s.status = s.bar;
    s.statusText = s.barText;
    s.hot = s.bar;
    s.hotBorder = Rgb(0x808080);
    s.hotText = Rgb(0x000000);
    s.pressed = s.bar;
    s.pressedBorder = Rgb(0x404040);
    s.bevel = true;
    s.menu = Rgb(0xD4D0C8);
    s.menuBorder = Rgb(0x404040);
    s.menuText = Rgb(0x000000);
    s.separator = Rgb(0x808080);
    s.menuHot = Flat(0x0A246A);
    s.menuHotBorder = Rgb(0x0A246A);
    s.menuHotText = Rgb(0xFFFFFF);
    YellowTips(s, 0x000000);
    s.tabStrip = Flat(0xD4D0C8);
    s.tabOutline = Rgb(0x404040);
    s.tabText = Rgb(0x000000);
    s.window = Rgb(0xD4D0C8);
    s.windowText = Rgb(0x000000);
    s.selection = Rgb(0x0A246A);
    s.selectionText = Rgb(0xFFFFFF);
    s.frame = Rgb(0x808080);
    return s;
}

LookScheme OfficeXP()
{
    LookScheme s;
    s.id = ID_VIEW_APPLOOK_OFF_XP;
    s.key = "office-xp";
    s.bar = Flat(0xEFEDDE);
    s.barText = Rgb(0x000000);
    s.barLine = Rgb(0xC5C2B8);
    s.gripper = Rgb(0x9D9A8E);
    // Reads bar.top, so it must come after the bar is set; the gripper's light edge then matches
    // the bar itself.
    s.gripperLight = s.bar.top;
    s.status = s.bar;
    s.statusText = s.barText;
    s.hot = Flat(0xB6BDD2);
    s.hotBorder = Rgb(0x0A246A);
    s.hotText = Rgb(0x000000);
    s.pressed = Flat(0x8592B5);
    s.pressedBorder = Rgb(0x0A246A);
    s.menu = Rgb(0xFFFFFF);
    // column is the strip behind menu images; LookStyle draws that strip, and the lightened box
    // behind checks, only when its top colour is valid.
    s.column = Flat(0xDBD8D1);
    s.menuBorder = Rgb(0x666666);
    s.menuText = Rgb(0x000000);
    s.separator = Rgb(0xA6A39A);
    SameHighlight(s);
    YellowTips(s, 0x767676);
    s.tabStrip = Flat(0xEFEDDE);
    s.tabOutline = Rgb(0x8D8A80);
    s.tabText = Rgb(0x000000);
    s.window = Rgb(0xEFEDDE);
    s.windowText = Rgb(0x000000);
    s.selection = Rgb(0xB6BDD2);
    s.selectionText = Rgb(0x000000);
    s.frame = Rgb(0x8D8A80);
    return s;
}

LookScheme WindowsXP()
{
    LookScheme s;
    s.id = ID_VIEW_APPLOOK_WIN_XP;
    s.key = "windows-xp";
    s.bar = Vertical(0xFBFAF6, 0xE3DFCC);
    s.barText = Rgb(0x000000);
    s.barLine = Rgb(0x0054E3);
    s.gripper = Rgb(0xA9A48E);
    s.gripperLight = Rgb(0xFFFFFF);
    s.status = Vertical(0xF2F0E4, 0xE3DFCC);
    s.statusText = s.barText;
    s.hot = Vertical(0xFFFFFF, 0xE1EAF8);
    s.hotBorder = Rgb(0x316AC5);
    s.hotText = Rgb(0x000000);
    s.pressed = Vertical(0xC8D8F2, 0xE1EAF8);
    s.pressedBorder = Rgb(0x0054E3);
    // A radius above zero rounds the corners of highlight boxes and makes tab tops rounder.
    s.radius = 3;
    s.menu = Rgb(0xFFFFFF);
    s.menuBorder = Rgb(0xACA899);
    s.menuText = Rgb(0x000000);
    s.separator = Rgb(0xACA899);
    s.menuHot = Flat(0x316AC5);
    s.menuHotBorder = Rgb(0x316AC5);
    s.menuHotText = Rgb(0xFFFFFF);
    YellowTips(s, 0x000000);
    s.tabStrip = Vertical(0xF5F4EE, 0xE3DFCC);
    s.tabOutline = Rgb(0x919B9C);
    s.tabText = Rgb(0x000000);
    // With accentOnHover the accent stripe also shows on a hot tab, not only on the active one; no
    // other scheme here sets it.
    s.tabAccent = Rgb(0xFFC83C);
    s.accentOnHover = true;
    s.window = Rgb(0xECE9D8);
    s.windowText = Rgb(0x000000);
    s.selection = Rgb(0x316AC5);
    s.selectionText = Rgb(0xFFFFFF);
    s.frame = Rgb(0x7F9DB9);
    return s;
}

LookScheme Office2003()
{
    LookScheme s;
    s.id = ID_VIEW_APPLOOK_OFF_2003;
    s.key = "office-2003";
    s.bar = Vertical(0xDDECFE, 0x81A9E2);
    // dock is the colour behind the toolbars; when it is set, LookStyle fills the menu bar with it
    // and draws horizontal toolbars as rounded boxes on it.
    s.dock = Vertical(0xC9DDFB, 0xA5C4F2);
    s.barText = Rgb(0x000000);
    s.barLine = Rgb(0x3B619C);
    s.gripper = Rgb(0x27416B);
    s.gripperLight = Rgb(0xFFFFFF);
    s.status = Vertical(0xC4DAFA, 0x81A9E2);
    s.statusText = s.barText;
    s.hot = Flat(0xFFEEC2);
    s.hotBorder = Rgb(0x000080);
    s.hotText = Rgb(0x000000);
    s.pressed = Flat(0xFE914B);
    s.pressedBorder = Rgb(0x000080);
    s.menu = Rgb(0xF6F6F6);
    s.column = Vertical(0xE3EFFF, 0x87ADE4);
    s.menuBorder = Rgb(0x002D96);
    s.menuText = Rgb(0x000000);
    s.separator = Rgb(0x6A8CCB);
    SameHighlight(s);
    // Unlike the other looks, this one sets its own tooltip gradient and border rather than using
    // a shared tooltip helper.
    s.tip = Vertical(0xFFFFFF, 0xC9D9EF);
    s.tipBorder = Rgb(0x3B619C);
    s.tipText = Rgb(0x000000);
    s.tabStrip = Vertical(0xC4DAFA, 0x9EBFEB);
    s.tabOutline = Rgb(0x3B619C);
    s.tabText = Rgb(0x000000);
    s.tabAccent = Rgb(0xFE914B);
    s.radius = 2;
    s.window = Rgb(0xE3EFFF);
    s.windowText = Rgb(0x000000);
    s.selection = Rgb(0x316AC5);
    s.selectionText = Rgb(0xFFFFFF);
    s.frame = Rgb(0x3B619C);
    return s;
}

// Visual Studio 2005 and 2008 share their shapes and differ in colour.
LookScheme VisualStudio(int id, const char* key, Fill bar, QRgb dock, QRgb line, QRgb column,
                        QRgb strip, QRgb outline, QRgb window)
{
    // bar fills both the toolbars and the status bar. line serves as the bar's bottom rule, the
    // menu border and the separators. outline serves both the tab outlines and the pane frames.
    LookScheme s;
    s.id = id;
    s.key = key;
    s.bar = bar;
    s.dock = Flat(dock);
    s.barText = Rgb(0x000000);
    s.barLine = QColor(line);
    s.gripper = Rgb(0x8F8F8F);
    s.gripperLight = Rgb(0xFFFFFF);
    s.status = bar;
    s.statusText = s.barText;
    s.hot = Flat(0xC1D2EE);
    s.hotBorder = Rgb(0x316AC5);
    s.hotText = Rgb(0x000000);
    s.pressed = Flat(0x98B5E2);
    s.pressedBorder = Rgb(0x316AC5);
    s.menu = Rgb(0xFFFFFF);
    s.column = {Rgb(0xFEFEFE), QColor(column)};
    s.menuBorder = QColor(line);
    s.menuText = Rgb(0x000000);
    s.separator = QColor(line);
    SameHighlight(s);
    SoftTips(s);
    // The tab strip starts from the bar's top colour and runs down to strip.
    s.tabStrip = {bar.top, QColor(strip)};
    s.tabOutline = QColor(outline);
    s.tabText = Rgb(0x000000);
    s.window = QColor(window);
    s.windowText = Rgb(0x000000);
    s.selection = Rgb(0x316AC5);
    s.selectionText = Rgb(0xFFFFFF);
    s.frame = QColor(outline);
    return s;
}

// The four colour styles of Office 2007 share the golden highlight and the light menus.
LookScheme Office2007(int id, const char* key, Fill bar, QRgb text, QRgb line, QRgb gripper,
                      Fill strip, QRgb outline, QRgb window, QRgb selection)
{
    // text colours both bars, strip is the whole tab strip, outline is shared by tabs and frames,
    // and selection sits under black selected text.
    LookScheme s;
    s.id = id;
    s.key = key;
    s.bar = bar;
    s.barText = QColor(text);
    s.barLine = QColor(line);
    s.gripper = QColor(gripper);
    s.gripperLight = Rgb(0xFFFFFF);
    s.status = bar;
    s.statusText = s.barText;
    s.hot = Vertical(0xFFF1C4, 0xFFD767);
    s.hotBorder = Rgb(0xFFBD69);
    s.hotText = Rgb(0x000000);
    s.pressed = Vertical(0xFDC68A, 0xFB9B45);
    s.pressedBorder = Rgb(0xC28A30);
    s.radius = 2;
    s.menu = Rgb(0xFAFAFA);
    s.column = Flat(0xEEF0F3);
    s.menuBorder = Rgb(0x868686);
    s.menuText = Rgb(0x000000);
    s.separator = Rgb(0xC5C5C5);
    s.menuHot = Vertical(0xFFF5D6, 0xFFE39A);
    s.menuHotBorder = Rgb(0xFFBD69);
    s.menuHotText = Rgb(0x000000);
    SoftTips(s);
    s.tabStrip = strip;
    s.tabOutline = QColor(outline);
    s.tabText = Rgb(0x1B1B1B);
    s.tabAccent = Rgb(0xFFBD69);
    s.window = QColor(window);
    s.windowText = Rgb(0x000000);
    s.selection = QColor(selection);
    s.selectionText = Rgb(0x000000);
    s.frame = QColor(outline);
    return s;
}

LookScheme Windows7()
{
    LookScheme s;
    s.id = ID_VIEW_APPLOOK_WINDOWS_7;
    s.key = "windows-7";
    s.bar = Vertical(0xFDFDFD, 0xF0F0F0);
    s.barText = Rgb(0x000000);
    s.barLine = Rgb(0xD5D5D5);
    s.gripper = Rgb(0xA0A0A0);
    s.gripperLight = Rgb(0xFFFFFF);
    s.status = Flat(0xFFFFFF);
    s.statusText = s.barText;
    s.hot = Vertical(0xF2F9FD, 0xDCEFFA);
    s.hotBorder = Rgb(0xA4C3EB);
    s.hotText = Rgb(0x000000);
    s.pressed = Vertical(0xCBE6F6, 0xB3DCF5);
    s.pressedBorder = Rgb(0x6E9ED6);
    s.radius = 3;
    s.menu = Rgb(0xF0F0F0);
    s.column = Flat(0xFFFFFF);
    s.menuBorder = Rgb(0x979797);
    s.menuText = Rgb(0x000000);
    s.separator = Rgb(0xD7D7D7);
    SameHighlight(s);
    SoftTips(s);
    s.tabStrip = Vertical(0xF7F7F7, 0xE2E5EA);
    s.tabOutline = Rgb(0x898C95);
    s.tabText = Rgb(0x000000);
    s.tabAccent = Rgb(0x6E9ED6);
    s.window = Rgb(0xF0F0F0);
    s.windowText = Rgb(0x000000);
    s.selection = Rgb(0xCCE8FF);
    s.selectionText = Rgb(0x000000);
    s.frame = Rgb(0x828790);
    return s;
}

QList<LookScheme> MakeLookSchemes()
{
    // This order is the order LookSchemes returns and the order in which FindLookScheme searches.
    return {
        Windows2000(),
        OfficeXP(),
        WindowsXP(),
        Office2003(),
        VisualStudio(ID_VIEW_APPLOOK_VS_2005, "visual-studio-2005", Vertical(0xFAF9F5, 0xE3E1D8),
                     0xE5E3DA, 0xA7A495, 0xE3E1D8, 0xD8D5C9, 0x8A867A, 0xECE9D8),
        VisualStudio(ID_VIEW_APPLOOK_VS_2008, "visual-studio-2008", Vertical(0xF6F7FB, 0xCFD6E5),
                     0xDCE1EC, 0x9AA6BF, 0xD5DBE8, 0xBCC7DC, 0x7A88A6, 0xE9ECF4),
        Office2007(ID_VIEW_APPLOOK_OFF_2007_BLUE, "office-2007-blue", Vertical(0xE3EFFF, 0xC3DAF9),
                   0x15428B, 0x8DB2E3, 0x567DB1, Vertical(0xD5E5FA, 0xAFCDF3), 0x6593CF, 0xDFE9F5,
                   0xC2DCFD),
        Office2007(ID_VIEW_APPLOOK_OFF_2007_BLACK, "office-2007-black", Vertical(0x535353, 0x3B3B3B),
                   0xFFFFFF, 0x1E1E1E, 0xA0A0A0, Vertical(0x4A4A4A, 0x2E2E2E), 0x111111, 0xD6D8DB,
                   0xC8CDD4),
        Office2007(ID_VIEW_APPLOOK_OFF_2007_SILVER, "office-2007-silver", Vertical(0xE8EAEE, 0xC5C9D3),
                   0x3E444C, 0xA5ACB5, 0x7C828C, Vertical(0xE1E4E9, 0xC5C9D3), 0x8B909C, 0xE4E6EA,
                   0xD3DAE6),
        Office2007(ID_VIEW_APPLOOK_OFF_2007_AQUA, "office-2007-aqua", Vertical(0xD6E3EE, 0xB8CCDC),
                   0x2D4A67, 0x93AFC7, 0x6C8BA6, Vertical(0xCDDCE9, 0xA9C0D4), 0x6E8DAA, 0xDDE7F0,
                   0xC5D9EA),
        Windows7(),
    };
}

double Luminance(const QColor& color)
{
    // Converts one sRGB channel in 0..1 to linear light; below the threshold the curve is a
    // straight line.
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Weights the linear channels by how bright each primary appears, giving 0 for black and 1 for
    // white.
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
           + 0.0722 * channel(color.blueF());
}

} // namespace

const QList<LookScheme>& LookSchemes()
{
    // A function-local static is built once, on the first call, and C++11 makes that
    // initialisation thread-safe; every later call returns the same list.
    static const QList<LookScheme> schemes = MakeLookSchemes();
    return schemes;
}

const LookScheme* FindLookScheme(int id)
{
    // Returns the first scheme with a matching id, or nullptr when there is none; the pointer
    // refers into the static list, which is never changed after it is built.
    for (const LookScheme& scheme : LookSchemes()) {
        if (scheme.id == id)
            return &scheme;
    }
    return nullptr;
}

const QList<QColor>& AutoTabColors()
{
    // Pale blue, green, orange, violet, yellow, teal and rose.
    static const QList<QColor> colors = {Rgb(0xBFD7F2), Rgb(0xC6E6B3), Rgb(0xFAD2A5),
                                         Rgb(0xD9CBF0), Rgb(0xF5E79E), Rgb(0xB3E0DB),
                                         Rgb(0xF2C4D0)};
    return colors;
}

QColor AutoTabColor(int index)
{
    const QList<QColor>& colors = AutoTabColors();
    // The double modulo keeps negative indices in range: with seven colours, index 9 gives 2, and
    // index -1 gives (-1 + 7) % 7 = 6, the last colour.
    return colors.at(((index % colors.size()) + colors.size()) % colors.size());
}

// Averages each channel with 255 using integer division, so the result is lighter unless the
// channel is already 255; a channel of 100 becomes 177, and applying this twice, as DrawTabShape
// does, gives 216.
QColor ActiveTabColor(const QColor& color)
{
    // Halfway to white: the active tab stands out and keeps its colour.
    return QColor((color.red() + 255) / 2, (color.green() + 255) / 2, (color.blue() + 255) / 2);
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Adding 0.05 to both luminances keeps the ratio finite for black; black against white gives
    // 1.05 / 0.05 = 21, identical colours give 1, and swapping a and b does not change the result.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
