#pragma once
// The commands carried out by the application or by the active document window:
// File, the recent files, Print, Split, Next and Previous Pane and About. The
// active window binds them to its document, its panes and its tree; they are
// enabled as far as it allows.
#include <QObject>
#include <QPointer>

#include <functional>

class ActionManager;
class ChildFrameBase;
class CKarvelloDoc;
class CKarvelloView;

class ActiveCommands : public QObject {
    Q_OBJECT
public:
    // Takes these commands of `actions` over.
    ActiveCommands(ActionManager* actions, QObject* parent);
    // The active document window, or null.
    void SetFrame(ChildFrameBase* frame);
    // The recent-file list holds `count` files.
    void SetRecentFileCount(int count);

private:
    void Own(const QString& id, const std::function<void()>& handler);
    CKarvelloDoc* Document() const;
    CKarvelloView* Tree() const;
    void OnFileOpen();
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnWindowSplit();
    void OnNextPane(int step);

    ActionManager* m_actions;
    QPointer<ChildFrameBase> m_frame;
};
