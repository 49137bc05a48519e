// CKarvelloView: adding and deleting categories, in the tree and the library together.
#include "views/CKarvelloView.h"

#include "doc/CKarvelloDoc.h"
#include "model/Library.h"
#include "views/CKVLListView.h"

#include <QSet>

void CKarvelloView::OnAddCategory()
{
    if (!m_hRootItem)
        return;
    QSet<QString> labels;
    for (int i = 0; i < m_hRootItem->childCount(); ++i)
        labels.insert(m_hRootItem->child(i)->text(0));
    // The smallest number whose name no category item carries.
    QString name;
    for (int k = 1; name.isEmpty() || labels.contains(name); ++k)
        name = QStringLiteral("Category%1").arg(k);

    // The tree shows it when the document announces it.
    GetDocument()->AddCategory(name.toStdU16String());
}

void CKarvelloView::OnDeleteCategory()
{
    if (!m_hContextItem || m_hContextItem == m_hRootItem)
        return;
    // Every view lets go of the category and its entries when the document announces
    // it; an item whose label names no category only goes from this tree.
    m_pActingItem = m_hContextItem;
    GetDocument()->RemoveCategory(m_hContextItem->text(0).toStdU16String());
    delete m_pActingItem;
    m_pActingItem = nullptr;
    GetDocument()->SetModifiedFlag(true);
    m_hContextItem = m_hRootItem;
    setCurrentItem(m_hRootItem);
    if (m_pListView)
        m_pListView->ShowCategory(nullptr);
}
