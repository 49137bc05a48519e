/*
 * Each view registers with its document when it is built and unregisters when it is destroyed. It
 * finds its document window by walking up the widget parents.
 */
#include "platform/View.h"

#include "platform/ChildFrameBase.h"
#include "platform/Document.h"

#include <QWidget>

View::View(Document* document) : m_pDocument(document)
{
    if (m_pDocument)
        m_pDocument->AddView(this);
}

View::~View()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

ChildFrameBase* View::GetParentFrame()
{
    for (QWidget* w = GetWidget(); w; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<ChildFrameBase*>(w))
            return frame;
    }
    return nullptr;
}
