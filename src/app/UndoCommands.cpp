#include "app/UndoCommands.h"

#include "doc/CKarvelloDoc.h"
#include "platform/ActionManager.h"

#include <QAction>
#include <QUndoStack>

namespace {
const QString kUndo = QStringLiteral("Edit.Undo");
const QString kRedo = QStringLiteral("Edit.Redo");
} // namespace

UndoCommands::UndoCommands(ActionManager* actions, QObject* parent) : QObject(parent), m_actions(actions)
{
    for (const QString& id : {kUndo, kRedo}) {
        connect(m_actions->action(id), &QAction::triggered, this, [this, undo = id == kUndo] {
            if (m_stack)
                undo ? m_stack->undo() : m_stack->redo();
        });
    }
    Update();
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

void UndoCommands::Update()
{
    const struct {
        const QString& id;
        QString label;     // the command alone
        QString labelWhat; // %1: what it would undo or redo
        bool can;
        QString what;
    } commands[] = {
        {kUndo, tr("&Undo"),
         //: Edit menu: %1 is the change that would be undone.
         tr("&Undo %1"), m_stack && m_stack->canUndo(), m_stack ? m_stack->undoText() : QString()},
        {kRedo, tr("&Redo"),
         //: Edit menu: %1 is the change that would be redone.
         tr("&Redo %1"), m_stack && m_stack->canRedo(), m_stack ? m_stack->redoText() : QString()},
    };
    for (const auto& command : commands) {
        QAction* action = m_actions->action(command.id);
        // A name's ampersand is not a mnemonic; the key stays as assigned.
        QString text = command.what.isEmpty()
            ? command.label
            : command.labelWhat.arg(QString(command.what).replace(QLatin1Char('&'), QStringLiteral("&&")));
        const QString key = action->text().section(QLatin1Char('\t'), 1);
        if (!key.isEmpty())
            text += QLatin1Char('\t') + key;
        action->setText(text);
        action->setEnabled(command.can);
    }
}
