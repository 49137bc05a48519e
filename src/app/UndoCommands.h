#pragma once
// Edit > Undo and Redo: the undo stack of the library in the active window behind
// the two commands, whose texts say what they would undo and redo.
#include "platform/CommandTarget.h"

#include <QObject>
#include <QPointer>

class CKarvelloDoc;
class CommandRouter;
class QUndoStack;

class UndoCommands : public QObject, public CommandTarget {
    Q_OBJECT
public:
    UndoCommands(CommandRouter* router, QObject* parent);
    // The library of the active window, or null.
    void SetDocument(CKarvelloDoc* document);
    bool OnCmdMsg(int id, CmdUI* ui) override;

private:
    void Update();

    CommandRouter* m_router;
    QPointer<QUndoStack> m_stack;
};
