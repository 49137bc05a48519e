#pragma once
// Every command as one action, registered under a stable string id ("File.Save"),
// with its text, prompt, tooltip, picture and default keys. Menus, toolbars, key
// assignments and the workspace state refer to commands by these ids. Each action's
// owner carries it out and sets its enabled and checked states as its own state
// changes.

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QJsonValue;

class ActionManager : public QObject {
    Q_OBJECT
public:
    explicit ActionManager(QObject* parent);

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

    // Carries the command out, as its menu item would; false when it is disabled.
    bool Execute(const QString& id);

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
        QString defaultText;
        QList<QKeySequence> defaultKeys;
    };
    void ApplyKeys(const QString& id, const QList<QKeySequence>& keys);

    QHash<QString, Entry> m_entries;
    QHash<int, QString> m_byNumber;
    QStringList m_ids;
};
