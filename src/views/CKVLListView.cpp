#include "views/CKVLListView.h"

#include "doc/CKarvelloDoc.h"
#include "model/Library.h"
#include "platform/ShellOpen.h"
#include "views/EntryTableModel.h"
#include "views/PaneColors.h"

#include <QDir>
#include <QHeaderView>
#include <QMouseEvent>

namespace {
constexpr int kColumnWidth = 75;
}

CKVLListView::CKVLListView(Document* document, QWidget* parent)
    : QTreeView(parent), View(document), m_pRows(new EntryTableModel(this))
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

CKarvelloDoc* CKVLListView::GetDocument() const
{
    return static_cast<CKarvelloDoc*>(View::GetDocument());
}

void CKVLListView::OnInitialUpdate()
{
    m_nHitItem = -1;
    m_pListCtrl = this;
    if (!m_bColumnsInserted) {
        setModel(m_pRows);
        for (int column = 0; column < EntryTableModel::ColumnCount; ++column)
            header()->resizeSection(column, kColumnWidth);
        m_bColumnsInserted = true;
    }
    SetPaneColors(this);
}

void CKVLListView::OnUpdate(View*, int hint)
{
    if (hint == CKarvelloDoc::HINT_LIBRARY_REPLACED)
        ShowCategory(nullptr);
}

void CKVLListView::ShowCategory(kvl::Category* category)
{
    m_pCategory = category;
    m_pRows->ShowCategory(category);
    viewport()->update();
}

kvl::FileEntry* CKVLListView::FindEntryByRow(int row) const
{
    if (!m_pCategory)
        return nullptr;
    return m_pCategory->entries.FindByLocationAndName(
        m_pRows->text(row, EntryTableModel::LocationColumn).toStdU16String(),
        m_pRows->text(row, EntryTableModel::NameColumn).toStdU16String());
}

void CKVLListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QTreeView::mouseDoubleClickEvent(event);
        return;
    }
    const QModelIndex hit = indexAt(event->position().toPoint());
    m_nHitItem = hit.isValid() ? hit.row() : -1;
    if (m_nHitItem < 0)
        return;
    const kvl::FileEntry* entry = FindEntryByRow(m_nHitItem);
    if (!entry)
        return;
    if (entry->isUrl) {
        ShellOpenAddress(QString::fromStdU16String(entry->location));
    } else {
        ShellOpenFile(m_pRows->text(m_nHitItem, EntryTableModel::LocationColumn)
                      + QDir::separator()
                      + m_pRows->text(m_nHitItem, EntryTableModel::NameColumn));
    }
    QTreeView::mouseDoubleClickEvent(event);
}
