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
    m_actions.insert(id, action);
    return action;
}

QAction* CommandRouter::action(int id) const
{
    return m_actions.value(id);
}

bool CommandRouter::Execute(int id)
{
    // The chain is asked for its state first, as a menu would show it: a disabled
    // command (reached by its accelerator) does nothing.
    const CmdUI state = Query(id);
    if (!state.enabled)
        return false;
    for (CommandTarget* target : m_chain()) {
        if (target->OnCmdMsg(id, nullptr))
            return true;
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
    const QList<CommandTarget*> chain = m_chain();
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        CmdUI state;
        state.enabled = false;
        for (CommandTarget* target : chain) {
            CmdUI ui;
            if (target->OnCmdMsg(it.key(), &ui)) {
                state = ui;
                break;
            }
        }
        QAction* action = it.value();
        action->setEnabled(state.enabled);
        action->setCheckable(state.checkable);
        if (state.checkable)
            action->setChecked(state.checked);
    }
}
