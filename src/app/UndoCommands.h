#pragma once
// Edit > Undo and Redo: the undo stack of the library in the active window behind
// the two commands, whose texts say what they would undo and redo.
#include <QObject>
#include <QPointer>

class ActionManager;
class CKarvelloDoc;
class QUndoStack;

class UndoCommands : public QObject {
    Q_OBJECT
public:
    // Takes the commands "Edit.Undo" and "Edit.Redo" over.
    UndoCommands(ActionManager* actions, QObject* parent);
    // The library of the active window, or null.
    void SetDocument(CKarvelloDoc* document);

private:
    void Update();

    ActionManager* m_actions;
    QPointer<QUndoStack> m_stack;
};
