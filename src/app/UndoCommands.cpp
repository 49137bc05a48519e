#include "app/UndoCommands.h"

#include "doc/CKarvelloDoc.h"
#include "platform/CommandIds.h"
#include "platform/CommandRouter.h"

#include <QAction>
#include <QUndoStack>

UndoCommands::UndoCommands(CommandRouter* router, QObject* parent) : QObject(parent), m_router(router)
{
}

void UndoCommands::SetDocument(CKarvelloDoc* document)
{
    QUndoStack* stack = document ? document->UndoStack() : nullptr;
    if (stack != m_stack) {
        if (m_stack)
            disconnect(m_stack, nullptr, this, nullptr);
        m_stack = stack;
        if (m_stack) {
            connect(m_stack, &QUndoStack::canUndoChanged, this, &UndoCommands::Update);
            connect(m_stack, &QUndoStack::canRedoChanged, this, &UndoCommands::Update);
            connect(m_stack, &QUndoStack::undoTextChanged, this, &UndoCommands::Update);
            connect(m_stack, &QUndoStack::redoTextChanged, this, &UndoCommands::Update);
        }
    }
    // Also when the stack went with its library: the texts are plain again.
    Update();
}

bool UndoCommands::OnCmdMsg(int id, CmdUI* ui)
{
    if (id != ID_EDIT_UNDO && id != ID_EDIT_REDO)
        return false;
    const bool undo = id == ID_EDIT_UNDO;
    if (ui)
        ui->Enable(m_stack && (undo ? m_stack->canUndo() : m_stack->canRedo()));
    else if (m_stack)
        undo ? m_stack->undo() : m_stack->redo();
    return true;
}

void UndoCommands::Update()
{
    const struct {
        int id;
        const char* label;
        bool can;
        QString what;
    } commands[] = {
        {ID_EDIT_UNDO, "&Undo", m_stack && m_stack->canUndo(), m_stack ? m_stack->undoText() : QString()},
        {ID_EDIT_REDO, "&Redo", m_stack && m_stack->canRedo(), m_stack ? m_stack->redoText() : QString()},
    };
    for (const auto& command : commands) {
        QAction* action = m_router->action(command.id);
        // A name's ampersand is not a mnemonic; the key stays as assigned.
        QString text = QLatin1String(command.label);
        if (!command.what.isEmpty())
            text += QLatin1Char(' ') + QString(command.what).replace(QLatin1Char('&'), QStringLiteral("&&"));
        const QString key = action->text().section(QLatin1Char('\t'), 1);
        if (!key.isEmpty())
            text += QLatin1Char('\t') + key;
        action->setText(text);
        action->setEnabled(command.can);
    }
}
