// What Qt alone costs for Karvello's window: the same widgets (menus, toolbar with the
// same icons, loaded as Karvello loads them, status bar, tabbed document area, tree and
// four-column list), without any of Karvello. Ended by its first paint
// (QuitAfterFirstPaint.cpp).
#include "app/AppIcons.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>

// The window is built whole before the event loop starts, so the first paint covers every widget
// below, not a partly built window.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowIcon(AppIcon(QLatin1String("karvello")));

    // Five menus of eight placeholder commands each, 40 actions in all; only their number and
    // structure matter here, not their wording.
    for (const char* title : {"&File", "&Edit", "&View", "&Window", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 8; ++i)
            menu->addAction(QStringLiteral("Command %1").arg(i));
    }
    QToolBar* toolBar = window.addToolBar(QStringLiteral("Standard"));
    toolBar->setIconSize(QSize(16, 16));
    // Eight actions, each icon loaded through AppIcon under the same name it shows as its text, at
    // 16 by 16 pixels.
    for (const char* icon : {"new", "open", "save", "cut", "copy", "paste", "print", "about"})
        toolBar->addAction(AppIcon(QLatin1String(icon)), QString::fromLatin1(icon));
    // Stretch factor 1 gives the Ready label the spare width, so the three indicators, added as
    // permanent widgets, sit at the right end.
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Ready")), 1);
    for (const char* indicator : {"CAP", "NUM", "SCRL"}) {
        auto* label = new QLabel(QString::fromLatin1(indicator));
        label->setFrameShape(QFrame::StyledPanel);
        window.statusBar()->addPermanentWidget(label);
    }

    // The area is tabbed, in document mode, with closable tabs, so a tab bar is built and painted
    // for the one document.
    auto* area = new QMdiArea;
    area->setViewMode(QMdiArea::TabbedView);
    area->setDocumentMode(true);
    area->setTabsClosable(true);
    window.setCentralWidget(area);
    auto* splitter = new QSplitter;
    auto* tree = new QTreeWidget(splitter);
    tree->setHeaderHidden(true);
    auto* root = new QTreeWidgetItem(tree, {QStringLiteral("Library")});
    for (int i = 0; i < 4; ++i)
        new QTreeWidgetItem(root, {QStringLiteral("Category %1").arg(i)});
    auto* list = new QTreeView(splitter);
    list->setRootIsDecorated(false);
    // The model has no rows and four columns and is parented to the list, so only the header is
    // drawn.
    auto* rows = new QStandardItemModel(0, 4, list);
    rows->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Author"),
                                     QStringLiteral("Discreption"), QStringLiteral("Location")});
    list->setModel(rows);
    // 230 plus 670 makes 900, the window's width set below.
    splitter->setSizes({230, 670});
    QMdiSubWindow* document = area->addSubWindow(splitter);
    document->setWindowTitle(QStringLiteral("Library"));
    document->showMaximized();

    // Sized before it is shown, so the first paint is at the final size.
    window.resize(900, 600);
    window.show();
    return QApplication::exec();
}
