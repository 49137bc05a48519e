/*
 * Wraps the standard delegate so that the begin handler runs whenever an editor is created.
 */
#include "views/LabelEditDelegate.h"

LabelEditDelegate::LabelEditDelegate(BeginHandler onBegin, QObject* parent)
    : QStyledItemDelegate(parent), m_onBegin(std::move(onBegin))
{
}

QWidget* LabelEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // A null editor means no edit begins, so the handler is not called.
    if (editor)
        m_onBegin(index);
    return editor;
}
