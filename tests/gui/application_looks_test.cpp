// The application looks: choosing one marks its item, stores it, keeps it across a
// restart and changes what the windows paint; the stored value at start; legibility of
// texts, of disabled buttons and of drop-down lists.
#include "ProgramFixture.h"

#include "app/BarManager.h"
#include "app/CMainFrame.h"
#include "app/looks/LookScheme.h"
#include "app/looks/LookStyle.h"
#include "platform/ActionManager.h"
#include "platform/CommandIds.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>

#include <set>

namespace {

const QString kStored = QStringLiteral("Workspace/ApplicationLook");

// The look the main window is drawn with.
int DrawnLook(const CMainFrame* frame)
{
    const auto* style = qobject_cast<const LookStyle*>(frame->style());
    return style ? style->Scheme().id : 0;
}

// The commands of the look items that carry the mark.
QStringList MarkedLooks(CMainFrame* frame)
{
    QStringList marked;
    for (const QString& id : frame->GetActions()->Ids()) {
        if (id.startsWith("View.Look.") && frame->GetActions()->action(id)->isChecked())
            marked.append(id);
    }
    return marked;
}

// The colour of the menu bar's empty right end, as painted.
QRgb MenuBarColor(CMainFrame* frame)
{
    const QImage image = frame->findChild<QMenuBar*>()->grab().toImage();
    return image.pixel(image.width() - 4, image.height() / 2);
}

// Every text of the look against every background it is drawn on, at least 4.5:1.
void ExpectLegible(const LookScheme& s)
{
    struct Pair {
        const char* what;
        QColor text;
        QList<QColor> backs;
    };
    QList<QColor> menuBacks = {s.menu};
    if (s.column.top.isValid())
        menuBacks << s.column.top << s.column.bottom;
    QList<QColor> tabBacks = AutoTabColors();
    for (const QColor& color : AutoTabColors())
        tabBacks.append(ActiveTabColor(color));
    const Pair pairs[] = {
        {"bar", s.barText, {s.bar.top, s.bar.bottom}},
        {"menu bar", s.barText, s.dock.top.isValid() ? QList<QColor>{s.dock.top, s.dock.bottom} : QList<QColor>{}},
        {"status bar", s.statusText, {s.status.top, s.status.bottom}},
        {"hot bar item", s.hotText, {s.hot.top, s.hot.bottom}},
        {"menu", s.menuText, menuBacks},
        {"menu highlight", s.menuHotText, {s.menuHot.top, s.menuHot.bottom}},
        {"tooltip", s.tipText, {s.tip.top, s.tip.bottom}},
        {"tab", s.tabText, tabBacks},
        {"window", s.windowText, {s.window}},
        {"selection", s.selectionText, {s.selection}},
    };
    for (const Pair& pair : pairs) {
        for (const QColor& back : pair.backs)
            EXPECT_GE(ContrastRatio(pair.text, back), 4.5) << pair.what << " on " << qPrintable(back.name());
    }
}

// How far an image stands out from the colour at the left end of each of its rows:
// the mean contrast of its pixels with that colour, less one (0: not at all).
double StandOut(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QColor back = image.pixelColor(0, y);
        for (int x = 0; x < image.width(); ++x)
            sum += ContrastRatio(image.pixelColor(x, y), back) - 1;
    }
    return sum / (image.width() * image.height());
}

// The contrast between the darkest and the lightest pixel.
double Range(const QImage& image)
{
    QColor darkest = Qt::white;
    QColor lightest = Qt::black;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            if (ContrastRatio(color, Qt::black) < ContrastRatio(darkest, Qt::black))
                darkest = color;
            if (ContrastRatio(color, Qt::black) > ContrastRatio(lightest, Qt::black))
                lightest = color;
        }
    }
    return ContrastRatio(darkest, lightest);
}

} // namespace

TEST_F(ProgramTest, EachLookIsMarkedStoredKeptAcrossARestartAndPainted)
{
    const struct {
        int id;  // as stored
        const char* command;
        const char* text;
    } looks[] = {
        {ID_VIEW_APPLOOK_WIN_2000, "View.Look.Windows2000", "Windows &2000"},
        {ID_VIEW_APPLOOK_OFF_XP, "View.Look.OfficeXP", "Office &XP"},
        {ID_VIEW_APPLOOK_WIN_XP, "View.Look.WindowsXP", "&Windows XP"},
        {ID_VIEW_APPLOOK_OFF_2003, "View.Look.Office2003", "Office 200&3"},
        {ID_VIEW_APPLOOK_VS_2005, "View.Look.VisualStudio2005", "Visual Studio 200&5"},
        {ID_VIEW_APPLOOK_VS_2008, "View.Look.VisualStudio2008", "Visual Studio 200&8"},
        {ID_VIEW_APPLOOK_OFF_2007_BLUE, "View.Look.Office2007Blue", "&Blue Style"},
        {ID_VIEW_APPLOOK_OFF_2007_BLACK, "View.Look.Office2007Black", "B&lack Style"},
        {ID_VIEW_APPLOOK_OFF_2007_SILVER, "View.Look.Office2007Silver", "&Silver Style"},
        {ID_VIEW_APPLOOK_OFF_2007_AQUA, "View.Look.Office2007Aqua", "&Aqua Style"},
    };
    ASSERT_TRUE(Start());
    std::set<QRgb> barColors;
    for (const auto& look : looks) {
        SCOPED_TRACE(look.text);
        EXPECT_EQ(MainFrame()->GetActions()->action(look.command)->text(), look.text);
        EXPECT_TRUE(Command(look.command));
        EXPECT_EQ(MarkedLooks(MainFrame()), QStringList{look.command});
        EXPECT_EQ(QSettings().value(kStored).toInt(), look.id);
        EXPECT_EQ(DrawnLook(MainFrame()), look.id);
        // Each look paints its bars in colours of its own.
        EXPECT_TRUE(barColors.insert(MenuBarColor(MainFrame())).second);
        ExpectLegible(*FindLookScheme(look.id));

        app->ExitInstance();
        app = std::make_unique<CKarvelloApp>(KarvelloAppPlaces{SingleInstanceName(), recoveryFolder, false});
        ASSERT_TRUE(Start());
        EXPECT_EQ(DrawnLook(MainFrame()), look.id);
        EXPECT_EQ(MarkedLooks(MainFrame()), QStringList{look.command});
    }
    ExpectLegible(*FindLookScheme(ID_VIEW_APPLOOK_WINDOWS_7));
}

TEST_F(ProgramTest, TheStoredLookAtStartIsAppliedMarkedAndWrittenBack)
{
    const struct {
        const char* what;
        QVariant stored;           // invalid: none stored
        QList<int> drawn;          // any of these
        QStringList marked;
        int storedAfter;
    } starts[] = {
        {"first start", QVariant(), {ID_VIEW_APPLOOK_OFF_2007_BLUE}, {"View.Look.Office2007Blue"},
         ID_VIEW_APPLOOK_OFF_2007_BLUE},
        {"Windows 7", ID_VIEW_APPLOOK_WINDOWS_7, {ID_VIEW_APPLOOK_WINDOWS_7}, {}, ID_VIEW_APPLOOK_WINDOWS_7},
        // Office 2007 in the colour style of the run, blue unless another was chosen.
        {"unknown", 999,
         {ID_VIEW_APPLOOK_OFF_2007_BLUE, ID_VIEW_APPLOOK_OFF_2007_BLACK, ID_VIEW_APPLOOK_OFF_2007_SILVER,
          ID_VIEW_APPLOOK_OFF_2007_AQUA},
         {}, 999},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.what);
        if (app->GetMainFrame()) {
            app->ExitInstance();
            app = std::make_unique<CKarvelloApp>(KarvelloAppPlaces{SingleInstanceName(), recoveryFolder, false});
        }
        QSettings().clear();
        if (start.stored.isValid())
            QSettings().setValue(kStored, start.stored);
        ASSERT_TRUE(Start());
        EXPECT_TRUE(start.drawn.contains(DrawnLook(MainFrame()))) << DrawnLook(MainFrame());
        EXPECT_EQ(MarkedLooks(MainFrame()), start.marked);
        EXPECT_EQ(QSettings().value(kStored).toInt(), start.storedAfter);
    }
}

// A disabled toolbar button stands out from its bar far less than when enabled, and
// still shows, in every look.
TEST_F(ProgramTest, DisabledToolbarButtonsLookDisabledInEveryLook)
{
    ASSERT_TRUE(Start());
    CommandToolBar* standard = MainFrame()->GetBars()->StandardToolBar();
    QToolButton* cut = nullptr;
    for (int i = 0; i < standard->Buttons().size(); ++i) {
        if (standard->Buttons()[i].id == "Edit.Cut")
            cut = standard->ButtonWidget(i);
    }
    ASSERT_TRUE(cut);
    ASSERT_FALSE(cut->isEnabled());
    for (const LookScheme& look : LookSchemes()) {
        SCOPED_TRACE(look.key);
        MainFrame()->OnApplicationLook(look.id);
        const double disabled = StandOut(standard->grab(cut->geometry()).toImage());
        cut->setEnabled(true);
        const double enabled = StandOut(standard->grab(cut->geometry()).toImage());
        cut->setEnabled(false);
        EXPECT_LT(disabled, enabled / 2);
        EXPECT_GT(disabled, enabled / 10);
    }
}

// Every drop-down list of the program, opened in every look: its items one line
// high with their texts drawn, the list as tall as the items it shows.
TEST_F(ProgramTest, DropDownListsOpenLineByLineInEveryLook)
{
    ASSERT_TRUE(Start());
    Command("View.LocationsPane");
    Command("View.Customize");
    Settle();
    const QList<QComboBox*> combos = MainFrame()->findChildren<QComboBox*>();
    ASSERT_FALSE(combos.isEmpty());
    for (const LookScheme& look : LookSchemes()) {
        SCOPED_TRACE(look.key);
        MainFrame()->OnApplicationLook(look.id);
        for (QComboBox* combo : combos) {
            SCOPED_TRACE(combo->itemText(0).toStdString());
            // On a dialog's page, that page is shown first.
            for (QWidget* widget = combo; widget->parentWidget(); widget = widget->parentWidget()) {
                if (auto* pages = qobject_cast<QStackedWidget*>(widget->parentWidget()))
                    pages->setCurrentWidget(widget);
            }
            combo->showPopup();
            Settle();
            const QAbstractItemView* view = combo->view();
            ASSERT_TRUE(view->window()->isVisible());
            const QRect first = view->visualRect(view->model()->index(0, combo->modelColumn()));
            const int line = combo->fontMetrics().height();
            EXPECT_GE(first.height(), line);
            EXPECT_LE(first.height(), 2 * line);
            const int rows = std::min(combo->count(), combo->maxVisibleItems());
            EXPECT_LE(view->window()->height(), rows * first.height() + 16);
            EXPECT_GE(Range(view->viewport()->grab(first).toImage()), 3.0);
            combo->hidePopup();
        }
    }
}
