// The main window's dock panes, each shown by a command of its own. Their contents
// are made when they are first shown: starting does not wait for them.
#include "app/BarManager.h"
#include "app/CMainFrame.h"
#include "app/CChildFrame.h"
#include "app/Workspace.h"
#include "doc/CKarvelloDoc.h"
#include "platform/ChildFrameBase.h"
#include "views/FindPane.h"
#include "views/LocationsPane.h"

#include <QDockWidget>
#include <QJsonObject>

#include <functional>

namespace {

// A pane given its contents by `fill` when it is first shown.
QDockWidget* NewDockPane(QMainWindow* frame, const QString& title, const QString& name,
                         const std::function<void(QDockWidget*)>& fill)
{
    auto* dock = new QDockWidget(title, frame);
    dock->setObjectName(name);  // its place in the saved layout
    QObject::connect(dock, &QDockWidget::visibilityChanged, dock, [dock, fill](bool visible) {
        if (visible && !dock->widget())
            fill(dock);
    });
    return dock;
}

} // namespace

void CMainFrame::CreateDockPanes()
{
    //: The title of the pane that finds entries.
    m_findDock =
        NewDockPane(this, tr("Find"), QStringLiteral("FindPane"), [this](QDockWidget*) { MakeFindPane(); });
    m_bars->AddDockPane(m_findDock, Qt::BottomDockWidgetArea, QStringLiteral("View.FindPane"));

    //: The title of the pane that lists missing files and dead links.
    QDockWidget* locations =
        NewDockPane(this, tr("Locations"), QStringLiteral("LocationsPane"), [this](QDockWidget* dock) {
            auto* pane = new LocationsPane(this);
            pane->SetOptions(LoadPaneOptions(QStringLiteral("Locations")));
            connect(pane, &LocationsPane::optionsChanged, pane,
                    [pane] { SavePaneOptions(QStringLiteral("Locations"), pane->Options()); });
            connect(pane, &LocationsPane::showEntryRequested, this, &CMainFrame::ShowEntry);
            dock->setWidget(pane);
        });
    m_bars->AddDockPane(locations, Qt::BottomDockWidgetArea, QStringLiteral("View.LocationsPane"));
}

FindPane* CMainFrame::MakeFindPane()
{
    if (m_findPane)
        return m_findPane;
    m_findPane = new FindPane;
    connect(m_findPane, &FindPane::showEntryRequested, this, &CMainFrame::ShowEntry);
    ChildFrameBase* frame = GetActiveFrame();
    m_findPane->SetDocument(frame ? qobject_cast<CKarvelloDoc*>(frame->GetActiveDocument()) : nullptr);
    m_findDock->setWidget(m_findPane);
    return m_findPane;
}

void CMainFrame::ShowEntry(kvl::Category* category, kvl::FileEntry* entry)
{
    // The panes' results are of the active library.
    if (auto* frame = qobject_cast<CChildFrame*>(GetActiveFrame()))
        frame->ShowEntry(category, entry);
}

void CMainFrame::OnEditFind()
{
    m_findDock->show();
    m_findDock->raise();
    if (m_findDock->isFloating())
        m_findDock->activateWindow();
    MakeFindPane()->FocusField();  // made by show() unless the window is hidden
}
