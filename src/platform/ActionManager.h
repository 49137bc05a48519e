#pragma once
// Every command as one action, registered under a stable string id ("File.Save"),
// with its text, prompt, tooltip, picture and default keys. Menus, toolbars, key
// assignments and the workspace state refer to commands by these ids. Until their
// owners take them over, commands are carried out by the first target of the chain
// that handles their number (active view, its document, the document window, the
// main window, the application); a command that no target handles is disabled.
#include "platform/CommandTarget.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QAction;
class QJsonValue;

class ActionManager : public QObject {
    Q_OBJECT
public:
    using Chain = std::function<QList<CommandTarget*>()>;

    ActionManager(Chain chain, QObject* parent);

    // `number` is what earlier versions stored for the command (0 for none); `prompt`
    // is "status bar text\ntooltip", either part may be missing. A menu text may show
    // its key after a tab ("&New\tCtrl+N").
    QAction* Add(const QString& id, int number, const QString& text, const QString& prompt = QString(),
                 const QList<QKeySequence>& keys = {});
    QAction* action(const QString& id) const;
    // Every command, in the order they were added.
    QStringList Ids() const { return m_ids; }
    // The command a stored value names: its id, or the number earlier versions wrote;
    // empty when it names no command.
    QString StoredId(const QJsonValue& value) const;
    // The number earlier versions stored for the command (0 for none).
    int StoredNumber(const QString& id) const { return m_entries.value(id).number; }

    // The command's owner carries it out and sets its state from now on; the chain
    // is no longer asked.
    void SetOwned(const QString& id);

    // Carries the command out, as its menu item would; false when it is disabled or
    // nobody handles it.
    bool Execute(const QString& id);
    // Brings every action's enabled and checked state up to date.
    void UpdateAll();

    // Key assignments: the keys a command was added with, and the keys it has now.
    QList<QKeySequence> DefaultKeys(const QString& id) const;
    QList<QKeySequence> Keys(const QString& id) const;
    // Gives `id` these keys; a key another command had leaves that command.
    void SetKeys(const QString& id, const QList<QKeySequence>& keys);
    void ResetKeys();
    // The command `key` runs, empty when none.
    QString CommandForKey(const QKeySequence& key) const;
    // The command's text without its key and without mnemonic ampersands.
    QString PlainText(const QString& id) const;

signals:
    // A command was carried out (from a menu, a button or a key).
    void executed(const QString& id);
    void keysChanged();

private:
    struct Entry {
        QAction* action = nullptr;
        int number = 0;
        bool owned = false;
        QString defaultText;
        QList<QKeySequence> defaultKeys;
    };
    CmdUI Query(int number) const;
    void ApplyKeys(const QString& id, const QList<QKeySequence>& keys);

    Chain m_chain;
    QHash<QString, Entry> m_entries;
    QHash<int, QString> m_byNumber;
    QStringList m_ids;
};
