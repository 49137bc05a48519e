#pragma once
// The actions of all commands, keyed by id, and their routing: each command goes to
// the first target of the chain that handles it (active view, its document, the
// document window, the main window, the application). A command that no target
// handles is disabled.
#include "platform/CommandTarget.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>

#include <functional>

class QAction;

class CommandRouter : public QObject {
    Q_OBJECT
public:
    using Chain = std::function<QList<CommandTarget*>()>;

    CommandRouter(Chain chain, QObject* parent);

    // `prompt` is "status bar text\ntooltip"; either part may be missing.
    QAction* Add(int id, const QString& text, const QString& prompt = QString(),
                 const QList<QKeySequence>& keys = {});
    QAction* action(int id) const;

    // Carries the command out; false when nobody handles it.
    bool Execute(int id);
    // The state the chain gives the command (disabled when nobody handles it).
    CmdUI Query(int id) const;
    // Brings every action's enabled and checked state up to date.
    void UpdateAll();

private:
    Chain m_chain;
    QHash<int, QAction*> m_actions;
};
