/*
 * Keeps one QAction per command id and sends each command to the targets that m_chain returns,
 * asking for the chain afresh on every call. Add creates the action and stores its default text
 * and keys. Triggering an action runs Execute and then UpdateAll, so after each command every
 * action shows its current enabled and checked state. SetKeys and ResetKeys go through ApplyKeys,
 * which sets the shortcuts and rewrites the menu text after its tab. m_ids keeps the order in
 * which ids were first added.
 */
#include "platform/CommandRouter.h"

#include <QAction>

CommandRouter::CommandRouter(Chain chain, QObject* parent)
    : QObject(parent), m_chain(std::move(chain))
{
}

QAction* CommandRouter::Add(int id, const QString& text, const QString& prompt,
                            const QList<QKeySequence>& keys)
{
    auto* action = new QAction(text, this);
    // With a prompt of "Creates a file\nNew", the status tip is "Creates a file" and the tooltip
    // is "New"; without a line break the whole prompt becomes the status tip and no tooltip is set
    // here.
    const int cut = prompt.indexOf(QLatin1Char('\n'));
    action->setStatusTip(cut < 0 ? prompt : prompt.left(cut));
    if (cut >= 0)
        action->setToolTip(prompt.mid(cut + 1));
    action->setShortcuts(keys);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] {
        Execute(id);
        UpdateAll();
    });
    // Adding an id again replaces its entry but keeps its first place in m_ids.
    if (!m_entries.contains(id))
        m_ids.append(id);
    m_entries.insert(id, {action, text, keys});
    return action;
}

QAction* CommandRouter::action(int id) const
{
    const auto it = m_entries.constFind(id);
    return it == m_entries.cend() ? nullptr : it->action;
}

bool CommandRouter::Execute(int id)
{
    // The chain is asked for its state first, as a menu would show it: a disabled
    // command (reached by its accelerator) does nothing.
    const CmdUI state = Query(id);
    if (!state.enabled)
        return false;
    for (CommandTarget* target : m_chain()) {
        if (target->OnCmdMsg(id, nullptr)) {
            emit executed(id);
            return true;
        }
    }
    return false;
}

CmdUI CommandRouter::Query(int id) const
{
    for (CommandTarget* target : m_chain()) {
        CmdUI ui;
        if (target->OnCmdMsg(id, &ui))
            return ui;
    }
    CmdUI none;
    none.enabled = false;
    return none;
}

void CommandRouter::UpdateAll()
{
    // Fetches the chain once for all entries; as in Query, a command that no target handles ends
    // up disabled.
    const QList<CommandTarget*> chain = m_chain();
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        CmdUI state;
        state.enabled = false;
        for (CommandTarget* target : chain) {
            CmdUI ui;
            if (target->OnCmdMsg(it.key(), &ui)) {
                state = ui;
                break;
            }
        }
        QAction* action = it->action;
        action->setEnabled(state.enabled);
        action->setCheckable(state.checkable);
        // The checked state is touched only for checkable commands.
        if (state.checkable)
            action->setChecked(state.checked);
    }
}

QList<QKeySequence> CommandRouter::DefaultKeys(int id) const
{
    return m_entries.value(id).defaultKeys;
}

QList<QKeySequence> CommandRouter::Keys(int id) const
{
    const QAction* command = action(id);
    return command ? command->shortcuts() : QList<QKeySequence>();
}

void CommandRouter::SetKeys(int id, const QList<QKeySequence>& keys)
{
    if (!m_entries.contains(id))
        return;
    // A key runs one command only.
    for (const QKeySequence& key : keys) {
        // Example: if command 1 has Ctrl+N and SetKeys(2, {Ctrl+N}) runs, command 1 keeps its
        // other keys, loses Ctrl+N and gets its menu text rewritten before command 2 takes the
        // key.
        const int other = CommandForKey(key);
        if (other != 0 && other != id) {
            QList<QKeySequence> left = Keys(other);
            left.removeAll(key);
            ApplyKeys(other, left);
        }
    }
    ApplyKeys(id, keys);
    emit keysChanged();
}

void CommandRouter::ResetKeys()
{
    for (int id : m_ids)
        ApplyKeys(id, m_entries.value(id).defaultKeys);
    emit keysChanged();
}

void CommandRouter::ApplyKeys(int id, const QList<QKeySequence>& keys)
{
    const Entry entry = m_entries.value(id);
    entry.action->setShortcuts(keys);
    // The menu shows the first key after a tab, as the default text does; the text
    // before it may have been changed since (the recent files).
    QString text = entry.action->text().section(QLatin1Char('\t'), 0, 0);
    const QString defaultKey = entry.defaultText.section(QLatin1Char('\t'), 1);
    // Example: with the default text "&New\tCtrl+N" and default keys {Ctrl+N}, keys {Ctrl+M} give
    // "&New\tCtrl+M" in the platform's notation, {} gives "&New", and the defaults restore
    // "&New\tCtrl+N" as it is written in the default text.
    if (keys == entry.defaultKeys) {
        if (!defaultKey.isEmpty())
            text += QLatin1Char('\t') + defaultKey;
    } else if (!keys.isEmpty()) {
        text += QLatin1Char('\t') + keys.first().toString(QKeySequence::NativeText);
    }
    entry.action->setText(text);
}

int CommandRouter::CommandForKey(const QKeySequence& key) const
{
    if (key.isEmpty())
        return 0;
    // Searches in the order of addition, so if two commands hold the key, the one added first is
    // returned.
    for (int id : m_ids) {
        if (m_entries.value(id).action->shortcuts().contains(key))
            return id;
    }
    return 0;
}

QString CommandRouter::PlainText(int id) const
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
