// The main window's dock panes, each shown by a command of its own.
#include "app/BarManager.h"
#include "app/CMainFrame.h"
#include "app/CChildFrame.h"
#include "app/Workspace.h"
#include "platform/CommandIds.h"
#include "views/FindPane.h"
#include "views/LocationsPane.h"

#include <QDockWidget>
#include <QJsonObject>

void CMainFrame::CreateDockPanes()
{
    auto* find = new QDockWidget(QStringLiteral("Find"), this);
    find->setObjectName(QStringLiteral("FindPane"));  // its place in the saved layout
    m_findPane = new FindPane(find);
    find->setWidget(m_findPane);
    connect(m_findPane, &FindPane::showEntryRequested, this, &CMainFrame::ShowEntry);
    m_bars->AddDockPane(find, Qt::BottomDockWidgetArea, ID_VIEW_FIND_PANE);

    auto* locations = new QDockWidget(QStringLiteral("Locations"), this);
    locations->setObjectName(QStringLiteral("LocationsPane"));
    // Its contents are made when it is first shown: starting does not wait for them.
    connect(locations, &QDockWidget::visibilityChanged, locations, [this, locations](bool visible) {
        if (!visible || locations->widget())
            return;
        auto* pane = new LocationsPane(this, locations);
        pane->SetOptions(LoadPaneOptions(QStringLiteral("Locations")));
        connect(pane, &LocationsPane::optionsChanged, pane,
                [pane] { SavePaneOptions(QStringLiteral("Locations"), pane->Options()); });
        connect(pane, &LocationsPane::showEntryRequested, this, &CMainFrame::ShowEntry);
        locations->setWidget(pane);
    });
    m_bars->AddDockPane(locations, Qt::BottomDockWidgetArea, ID_VIEW_LOCATIONS_PANE);
}

void CMainFrame::ShowEntry(kvl::Category* category, kvl::FileEntry* entry)
{
    // The panes' results are of the active library.
    if (auto* frame = qobject_cast<CChildFrame*>(GetActiveFrame()))
        frame->ShowEntry(category, entry);
}

void CMainFrame::OnEditFind()
{
    auto* dock = qobject_cast<QDockWidget*>(m_findPane->parentWidget());
    dock->show();
    dock->raise();
    if (dock->isFloating())
        dock->activateWindow();
    m_findPane->FocusField();
}
