/*
 * Binds named actions of an ActionManager to handlers, some carried out by the CKarvelloApp and
 * others by the document, the tree pane or the frame of the active child window. SetFrame records
 * that frame in a QPointer, so a destroyed frame reads as null, and enables the window commands
 * only while one is set. SetRecentFileCount enables as many recent-file commands as the list
 * holds. Every handler looks up the application or the document when it runs, so none keeps one
 * from the time it was bound.
 */
#include "app/ActiveCommands.h"

#include "app/CChildFrame.h"
#include "app/CKarvelloApp.h"
#include "app/Commands.h"
#include "doc/CKarvelloDoc.h"
#include "platform/ActionManager.h"
#include "platform/MainFrameBase.h"
#include "views/CKarvelloView.h"

#include <QAction>

namespace {

// Enabled while a document window is active.
const char* const kWindowCommands[] = {"File.Close",      "File.Save",          "File.SaveAs",
                                       "File.Print",      "File.PrintPreview",  "Window.Split",
                                       "Window.NextPane", "Window.PreviousPane"};

// Null when there is no current application or it is not a CKarvelloApp, so every caller checks
// the result.
CKarvelloApp* App()
{
    return qobject_cast<CKarvelloApp*>(AppBase::Current());
}

// Carries a command out by the application's handler.
std::function<void()> ByApp(void (CKarvelloApp::*handler)())
{
    // Only the member pointer is captured; the application is looked up each time the command is
    // triggered.
    return [handler] {
        if (CKarvelloApp* app = App())
            (app->*handler)();
    };
}

} // namespace

ActiveCommands::ActiveCommands(ActionManager* actions, QObject* parent) : QObject(parent), m_actions(actions)
{
    Own("File.New", ByApp(&CKarvelloApp::OnFileNew));
    Own("File.Open", [this] { OnFileOpen(); });
    Own("File.Close", [this] { OnFileClose(); });
    Own("File.Save", [this] { OnFileSave(); });
    Own("File.SaveAs", [this] { OnFileSaveAs(); });
    Own("File.Print", [this] { OnFilePrint(); });
    Own("File.PrintPreview", [this] { OnFilePrintPreview(); });
    Own("File.PrintSetup", ByApp(&CKarvelloApp::OnFilePrintSetup));
    // Exit closes the main window and does nothing when there is none.
    Own("File.Exit", [] {
        if (CKarvelloApp* app = App(); app && app->m_pMainWnd)
            app->m_pMainWnd->close();
    });
    Own("Help.About", ByApp(&CKarvelloApp::OnAbout));
    Own("Window.Split", [this] { OnWindowSplit(); });
    Own("Window.NextPane", [this] { OnNextPane(1); });
    Own("Window.PreviousPane", [this] { OnNextPane(-1); });
    // Each command captures its own index by value, so command i opens recent file i.
    for (int i = 0; i < kRecentFileCount; ++i)
        Own(RecentFileCommand(i), [i] {
            if (CKarvelloApp* app = App())
                app->OnOpenRecentFile(i);
        });
    // Starting with no frame and an empty list leaves the window commands and every recent-file
    // command disabled.
    SetFrame(nullptr);
    SetRecentFileCount(0);
}

void ActiveCommands::Own(const QString& id, const std::function<void()>& handler)
{
    // With this object as the connection's context, the handler stops being called once this
    // object is destroyed.
    connect(m_actions->action(id), &QAction::triggered, this, handler);
}

void ActiveCommands::SetFrame(ChildFrameBase* frame)
{
    m_frame = frame;
    for (const char* id : kWindowCommands)
        m_actions->action(QLatin1String(id))->setEnabled(frame != nullptr);
}

void ActiveCommands::SetRecentFileCount(int count)
{
    // An empty list shows its first item greyed.
    for (int i = 0; i < kRecentFileCount; ++i)
        m_actions->action(RecentFileCommand(i))->setEnabled(i < count);
}

CKarvelloDoc* ActiveCommands::Document() const
{
    // Null when there is no frame or when its active document is not a CKarvelloDoc.
    return m_frame ? qobject_cast<CKarvelloDoc*>(m_frame->GetActiveDocument()) : nullptr;
}

void ActiveCommands::OnFileOpen()
{
    // The active library's Open comes before the application's.
    if (CKarvelloDoc* document = Document())
        AppBase::Tell(document->OnFileOpen());
    else if (CKarvelloApp* app = App())
        app->OnFileOpen();
}

void ActiveCommands::OnFileClose()
{
    CKarvelloDoc* document = Document();
    if (!document)
        return;
    // The outcome tested as true means the document may close; otherwise it is reported instead of
    // closing.
    const DocOutcome saved = document->SaveModified();
    if (saved)
        document->OnCloseDocument();
    else
        AppBase::Tell(saved);
}

void ActiveCommands::OnFileSave()
{
    if (CKarvelloDoc* document = Document())
        AppBase::Tell(document->OnFileSave());
}

void ActiveCommands::OnFileSaveAs()
{
    // Save As hands DoSave an empty path in place of the document's own.
    if (CKarvelloDoc* document = Document())
        AppBase::Tell(document->DoSave(QString()));
}

CKarvelloView* ActiveCommands::Tree() const
{
    // Printing is the tree's, also while the list has the focus.
    auto* frame = qobject_cast<CChildFrame*>(m_frame.data());
    // The tree is pane (0, 0) of a CChildFrame; other frame types give null.
    return frame ? qobject_cast<CKarvelloView*>(frame->GetPane(0, 0)) : nullptr;
}

void ActiveCommands::OnFilePrint()
{
    if (CKarvelloView* tree = Tree())
        tree->OnFilePrint();
}

void ActiveCommands::OnFilePrintPreview()
{
    if (CKarvelloView* tree = Tree())
        tree->OnFilePrintPreview();
}

void ActiveCommands::OnWindowSplit()
{
    // Only a CChildFrame can split; for other frames the command does nothing.
    if (auto* frame = qobject_cast<CChildFrame*>(m_frame.data()))
        frame->DoKeyboardSplit();
}

void ActiveCommands::OnNextPane(int step)
{
    // The step is +1 for Next Pane and -1 for Previous Pane, as bound in the constructor.
    if (m_frame)
        m_frame->ActivateNextPane(step);
}
