#pragma once
// The actions of all commands, keyed by id, and their routing: each command goes to
// the first target of the chain that handles it (active view, its document, the
// document window, the main window, the application). A command that no target
// handles is disabled. Menus, toolbars and key assignments all refer to commands
// by their ids here.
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

    // `prompt` is "status bar text\ntooltip"; either part may be missing. A menu text
    // may show its key after a tab ("&New\tCtrl+N").
    QAction* Add(int id, const QString& text, const QString& prompt = QString(),
                 const QList<QKeySequence>& keys = {});
    QAction* action(int id) const;
    // Every command, in the order they were added.
    QList<int> Ids() const { return m_ids; }

    // Carries the command out; false when nobody handles it.
    bool Execute(int id);
    // The state the chain gives the command (disabled when nobody handles it).
    CmdUI Query(int id) const;
    // Brings every action's enabled and checked state up to date.
    void UpdateAll();

    // Key assignments: the keys a command was added with, and the keys it has now.
    QList<QKeySequence> DefaultKeys(int id) const;
    QList<QKeySequence> Keys(int id) const;
    // Gives `id` these keys; a key another command had leaves that command.
    void SetKeys(int id, const QList<QKeySequence>& keys);
    void ResetKeys();
    // The command `key` runs, 0 when none.
    int CommandForKey(const QKeySequence& key) const;
    // The command's text without its key and without mnemonic ampersands.
    QString PlainText(int id) const;

signals:
    // A command was carried out (from a menu, a button or a key).
    void executed(int id);
    void keysChanged();

private:
    struct Entry {
        QAction* action;
        QString defaultText;
        QList<QKeySequence> defaultKeys;
    };
    void ApplyKeys(int id, const QList<QKeySequence>& keys);

    Chain m_chain;
    QHash<int, Entry> m_entries;
    QList<int> m_ids;
};
