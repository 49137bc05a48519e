/*
 * Keeps one QAction per command id, with its legacy number, default text and default keys, so that
 * menus, key settings and stored state can name commands by id. Add registers an action whose
 * trigger emits executed(id). SetKeys and ResetKeys change shortcuts through ApplyKeys, which also
 * rewrites the key shown after a tab in the menu text. m_ids keeps the order of adding, and
 * m_byNumber maps legacy numbers back to ids.
 */
#include "platform/ActionManager.h"

#include <QAction>
#include <QJsonValue>

ActionManager::ActionManager(QObject* parent) : QObject(parent)
{
}

QAction* ActionManager::Add(const QString& id, int number, const QString& text, const QString& prompt,
                            const QList<QKeySequence>& keys)
{
    auto* action = new QAction(text, this);
    // "Save\nSave the file" gives status tip "Save" and tool tip "Save the file"; without a line
    // feed the whole prompt is the status tip.
    const int cut = prompt.indexOf(QLatin1Char('\n'));
    action->setStatusTip(cut < 0 ? prompt : prompt.left(cut));
    if (cut >= 0)
        action->setToolTip(prompt.mid(cut + 1));
    action->setShortcuts(keys);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { emit executed(id); });
    // Adding an id again replaces its entry but keeps its first place in m_ids.
    if (!m_entries.contains(id))
        m_ids.append(id);
    m_entries.insert(id, {action, number, text, keys});
    if (number)
        m_byNumber.insert(number, id);
    return action;
}

QAction* ActionManager::action(const QString& id) const
{
    const auto it = m_entries.constFind(id);
    return it == m_entries.cend() ? nullptr : it->action;
}

QString ActionManager::StoredId(const QJsonValue& value) const
{
    const QString text = value.toString();
    if (m_entries.contains(text))
        return text;
    // Earlier versions wrote numbers, as numbers or as the names of keys.
    bool isNumber = value.isDouble();
    // A JSON number is used as is; a string such as "57" is parsed. An unknown or unparsable
    // number gives an empty id.
    const int number = isNumber ? value.toInt() : text.toInt(&isNumber);
    return isNumber ? m_byNumber.value(number) : QString();
}

bool ActionManager::Execute(const QString& id)
{
    QAction* command = action(id);
    if (!command || !command->isEnabled())
        return false;
    command->trigger();
    return true;
}

QList<QKeySequence> ActionManager::DefaultKeys(const QString& id) const
{
    return m_entries.value(id).defaultKeys;
}

QList<QKeySequence> ActionManager::Keys(const QString& id) const
{
    const QAction* command = action(id);
    return command ? command->shortcuts() : QList<QKeySequence>();
}

void ActionManager::SetKeys(const QString& id, const QList<QKeySequence>& keys)
{
    if (!m_entries.contains(id))
        return;
    // A key runs one command only.
    for (const QKeySequence& key : keys) {
        // Each key is first taken from whichever other command holds it, so afterwards the key
        // runs only `id`.
        const QString other = CommandForKey(key);
        if (!other.isEmpty() && other != id) {
            QList<QKeySequence> left = Keys(other);
            left.removeAll(key);
            ApplyKeys(other, left);
        }
    }
    ApplyKeys(id, keys);
    emit keysChanged();
}

void ActionManager::ResetKeys()
{
    for (const QString& id : m_ids)
        ApplyKeys(id, m_entries.value(id).defaultKeys);
    emit keysChanged();
}

void ActionManager::ApplyKeys(const QString& id, const QList<QKeySequence>& keys)
{
    // Only registered ids reach here, from SetKeys, ResetKeys or CommandForKey, so entry.action is
    // set.
    const Entry entry = m_entries.value(id);
    entry.action->setShortcuts(keys);
    // The menu shows the first key after a tab, as the default text does; the text
    // before it may have been changed since (the recent files).
    QString text = entry.action->text().section(QLatin1Char('\t'), 0, 0);
    const QString defaultKey = entry.defaultText.section(QLatin1Char('\t'), 1);
    // With the default keys, the default key text is restored as written; with other keys the
    // first is shown in native form; with none, no key is shown. For example, "&New\tCtrl+N" given
    // Ctrl+O becomes "&New\tCtrl+O".
    if (keys == entry.defaultKeys) {
        if (!defaultKey.isEmpty())
            text += QLatin1Char('\t') + defaultKey;
    } else if (!keys.isEmpty()) {
        text += QLatin1Char('\t') + keys.first().toString(QKeySequence::NativeText);
    }
    entry.action->setText(text);
}

QString ActionManager::CommandForKey(const QKeySequence& key) const
{
    if (key.isEmpty())
        return QString();
    // Searched in the order of adding, so a key shared by two commands names the first one added.
    for (const QString& id : m_ids) {
        if (m_entries.value(id).action->shortcuts().contains(key))
            return id;
    }
    return QString();
}

QString ActionManager::PlainText(const QString& id) const
{
    const QAction* command = action(id);
    if (!command)
        return QString();
    QString text = command->text().section(QLatin1Char('\t'), 0, 0);
    // "&&" stands for one ampersand; a lone one marks the mnemonic.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}
