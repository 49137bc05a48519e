#pragma once
// Edit > Cut, Copy and Paste on the focused tree or list of a library window
// (or the one whose "Edit" popup is up): in the list on its selected entries, in
// the tree on its selected category with its entries. Paste goes into the
// category shown in the list or selected in the tree (entries), or into the
// library when the tree's root is selected (categories). Cut takes nothing out
// until its data is pasted into this program (see PendingCut): then the paste
// moves, in one step within a library. Each is one step to undo in a library;
// the status bar says what a paste added and left out.
#include "views/EntryTransfer.h"
#include "views/PendingCut.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class ActionManager;
class CKarvelloDoc;
class ChildFrameBase;
class CKarvelloView;
class CKVLListView;
class QWidget;

class ClipboardCommands : public QObject {
    Q_OBJECT
public:
    // Takes "Edit.Cut", "Edit.Copy" and "Edit.Paste" of `actions` over.
    ClipboardCommands(ActionManager* actions, QObject* parent);
    // The active library window, or null: the commands act on its panes only.
    void SetFrame(ChildFrameBase* frame);

private:
    void OnCopy(bool cut);
    void OnPaste();
    // Moves what the pending cut holds into `to` of `document`, or into the
    // library (a cut category) when `to` is null.
    void PasteCut(CKarvelloDoc* document, kvl::Category* to);
    // Follows the pane the commands act on, and sets their states.
    void Follow();
    void Update();

    ActionManager* m_actions;
    QPointer<ChildFrameBase> m_frame;
    QPointer<QWidget> m_pane;
    QList<QMetaObject::Connection> m_paneConnections;
    EntryTransfer::Offer m_offer;  // of the clipboard, read when it changes
    PendingCut m_cut;
};
