// CKarvelloView: renaming the library and its categories in place. The view, not
// the editor, writes every accepted label, together with the name in the library.
#include "views/CKarvelloView.h"

#include "doc/CKarvelloDoc.h"
#include "model/Library.h"
#include "platform/Seams.h"
#include "views/CKVLListView.h"

#include <QLineEdit>

bool g_bDuplicateWarningArmed = false;

void CKarvelloView::OnRenameLibrary()
{
    setFocus();
    if (QTreeWidgetItem* selected = currentItem())
        editItem(selected);
}

void CKarvelloView::OnRenameCategory()
{
    setFocus();
    if (m_hContextItem)
        editItem(m_hContextItem);
}

void CKarvelloView::OnBeginLabelEdit(const QModelIndex& index)
{
    g_bDuplicateWarningArmed = true;
    m_editIndex = index;
    m_editedText.reset();
}

void CKarvelloView::commitData(QWidget* editor)
{
    if (const auto* line = qobject_cast<QLineEdit*>(editor))
        m_editedText = line->text();
    QTreeWidget::commitData(editor);
}

void CKarvelloView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QPersistentModelIndex index = m_editIndex;
    const std::optional<QString> text = m_editedText;
    m_editIndex = QPersistentModelIndex();
    m_editedText.reset();
    // One label at a time: Tab ends the edit instead of moving on to the next item.
    if (hint == QAbstractItemDelegate::EditNextItem
        || hint == QAbstractItemDelegate::EditPreviousItem)
        hint = QAbstractItemDelegate::SubmitModelCache;
    // The editor is gone before the edit is dealt with, so a message shown for it
    // cannot end the same edit a second time.
    QTreeWidget::closeEditor(editor, hint);
    if (QTreeWidgetItem* item = itemFromIndex(index))
        OnEndLabelEdit(item, text ? &*text : nullptr);
}

void CKarvelloView::OnEndLabelEdit(QTreeWidgetItem* item, const QString* text)
{
    if (item == m_hRootItem)
        EndLibraryLabelEdit(text);
    else if (text)
        EndCategoryLabelEdit(item, *text);
}

void CKarvelloView::EndLibraryLabelEdit(const QString* text)
{
    if (text && !kvl::Trimmed(text->toStdU16String()).empty())
        GetDocument()->RenameLibrary(text->toStdU16String());
    // Also after a cancelled or blank edit: the list retitles its dialogs.
    if (m_pListView)
        m_pListView->OnLibraryNameChanged();
}

void CKarvelloView::EndCategoryLabelEdit(QTreeWidgetItem* item, const QString& text)
{
    // The trimmed text only decides; the name keeps the blanks the user typed.
    const QString trimmed = QString::fromStdU16String(kvl::Trimmed(text.toStdU16String()));
    if (trimmed.isEmpty())
        return;
    for (int i = 0; i < m_hRootItem->childCount(); ++i) {
        const QTreeWidgetItem* other = m_hRootItem->child(i);
        if (other == item || other->text(0) != trimmed)
            continue;
        if (g_bDuplicateWarningArmed) {
            g_bDuplicateWarningArmed = false;
            AppMessageBox(tr("Cannot rename this category: A category with the name "
                             "you specified already exists. Specify a different name."),
                          MsgKind::Error, this);
        }
        return;
    }
    // Renamed in place: the category keeps its place in the tree and in the list.
    m_pActingItem = item;
    if (kvl::Category* category = CategoryOf(item))
        GetDocument()->RenameCategory(category, text.toStdU16String());
    m_pActingItem = nullptr;
    GetDocument()->SetModifiedFlag(true);
    item->setText(0, text);
}
