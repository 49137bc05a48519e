// Pictures of every application look: Karvello on a library, one category's entries
// listed, a second library beside it, and the View menu open down to the look's item.
// Run on a screen of its own (scripts/look-screenshots.sh starts it under Xvfb).
//   look_screenshots LIBRARY OUTPUT_FOLDER
#include "app/CChildFrame.h"
#include "app/CKarvelloApp.h"
#include "app/CMainFrame.h"
#include "app/PersonalMenus.h"
#include "app/looks/LookScheme.h"
#include "platform/CommandIds.h"
#include "platform/CommandRouter.h"
#include "views/CKarvelloView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include <cstdio>

namespace {

void Wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Click(QWidget* widget, const QPoint& at)
{
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(widget, &release);
}

// The submenu of `menu` whose item reads `text`.
QMenu* Submenu(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->menu() && action->text() == text)
            return action->menu();
    }
    return nullptr;
}

QAction* ItemOf(QMenu* submenu)
{
    return submenu ? submenu->menuAction() : nullptr;
}

// Opens the View menu down to the look's item; the item below it is highlighted, so
// that the radio mark and the highlight both show. The menu opens over the entry list,
// where it leaves the document tabs in sight. Returns the menus opened.
QList<QMenu*> OpenLookMenu(CMainFrame* frame, int id)
{
    QList<QMenu*> opened;
    QMenu* view = nullptr;
    for (QMenu* menu : frame->GetMenus()) {
        if (menu->title() == QLatin1String("&View"))
            view = menu;
    }
    if (!view)
        return opened;
    view->popup(frame->mapToGlobal(QPoint(frame->width() * 3 / 10, frame->height() / 4)));
    Wait(150);
    opened.append(view);
    QMenu* looks = Submenu(view, QStringLiteral("&Application Look"));
    view->setActiveAction(ItemOf(looks));
    Wait(150);
    if (!looks)
        return opened;
    opened.append(looks);
    QMenu* last = looks;
    if (id >= ID_VIEW_APPLOOK_OFF_2007_BLUE && id <= ID_VIEW_APPLOOK_OFF_2007_AQUA) {
        QMenu* office = Submenu(looks, QStringLiteral("Office 200&7"));
        looks->setActiveAction(ItemOf(office));
        Wait(150);
        if (office) {
            opened.append(office);
            last = office;
        }
    }
    const QList<QAction*> items = last->actions();
    QAction* chosen = frame->GetRouter()->action(id);
    const int at = items.indexOf(chosen);
    QAction* highlighted = items.value(at >= 0 ? (at + 1) % items.size() : 0);
    if (highlighted && !highlighted->menu())
        last->setActiveAction(highlighted);
    Wait(150);
    return opened;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: look_screenshots LIBRARY OUTPUT_FOLDER\n");
        return 2;
    }
    const QString library = arguments.at(1);
    const QDir output(arguments.at(2));
    QTemporaryDir recovery;
    CKarvelloApp app(KarvelloAppPlaces{QStringLiteral("karvello-look-screenshots"), recovery.path(),
                                       false});
    if (!app.InitInstance({library})) {
        std::fprintf(stderr, "Karvello did not start on %s\n", qPrintable(library));
        return 1;
    }
    CMainFrame* frame = app.GetMainFrame();
    // Every picture shows the menus whole, as they are once used; no expand item
    // that comes and goes with the delay.
    frame->GetPersonalMenus()->SetAlwaysFullMenus(true);
    frame->resize(820, 520);
    frame->move(0, 0);

    // A second library beside the first, then back to the first with a category shown.
    auto* first = qobject_cast<CChildFrame*>(frame->GetActiveFrame());
    app.OnFileNew();
    frame->GetMdiArea()->setActiveSubWindow(first);
    Wait(300);
    auto* tree = qobject_cast<CKarvelloView*>(first->GetPane(0, 0));
    if (tree && tree->m_hRootItem && tree->m_hRootItem->childCount() > 0) {
        tree->expandAll();
        QTreeWidgetItem* category = tree->m_hRootItem->child(0);
        Click(tree->viewport(), tree->visualItemRect(category).center());
    }
    Wait(300);

    int failures = 0;
    for (const LookScheme& look : LookSchemes()) {
        frame->GetRouter()->Execute(look.id);
        if (look.id == ID_VIEW_APPLOOK_WINDOWS_7)  // no menu item: the only way in is the setting
            frame->OnApplicationLook(look.id);
        Wait(200);
        const QList<QMenu*> menus = OpenLookMenu(frame, look.id);
        QRect area = frame->frameGeometry();
        for (const QMenu* menu : menus)
            area |= menu->geometry();
        const QPixmap shot = frame->screen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                         area.height());
        const QString file = output.filePath(QLatin1String(look.key) + QStringLiteral(".png"));
        if (!shot.save(file)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(file));
        }
        for (auto it = menus.rbegin(); it != menus.rend(); ++it)
            (*it)->hide();
        Wait(150);
    }
    // The pictures show the last look; the settings of this made-up run go with it.
    app.CloseAllDocuments();
    app.ExitInstance();
    return failures ? 1 : 0;
}
