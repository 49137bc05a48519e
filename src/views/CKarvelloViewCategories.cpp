// CKarvelloView: adding and deleting categories, in the tree and the library together.
#include "views/CKarvelloView.h"

#include "doc/CKarvelloDoc.h"
#include "model/Library.h"
#include "views/CKVLListView.h"

#include <QSet>

#include <memory>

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

    InsertItem(m_hRootItem, name);
    auto category = std::make_unique<kvl::Category>();
    category->name = name.toStdU16String();
    // The library keeps it in name order; the tree keeps it last until it is rebuilt.
    GetDocument()->m_library.categories.InsertSorted(category.release());
    GetDocument()->SetModifiedFlag(true);
}

void CKarvelloView::OnDeleteCategory()
{
    if (!m_hContextItem || m_hContextItem == m_hRootItem)
        return;
    kvl::CategoryList& categories = GetDocument()->m_library.categories;
    const kvl::Text label = m_hContextItem->text(0).toStdU16String();
    // Lists of other windows on this document let go of the entries before they go.
    if (kvl::Category* doomed = categories.FindByName(label)) {
        for (View* view : GetDocument()->GetViews()) {
            auto* list = dynamic_cast<CKVLListView*>(view);
            if (list && list->m_pCategory == doomed)
                list->ShowCategory(nullptr);
        }
    }
    categories.RemoveByName(label);
    delete m_hContextItem;
    GetDocument()->SetModifiedFlag(true);
    m_hContextItem = m_hRootItem;
    setCurrentItem(m_hRootItem);
    if (m_pListView)
        m_pListView->ShowCategory(nullptr);
}
