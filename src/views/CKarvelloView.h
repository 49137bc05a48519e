#pragma once
// The left pane of a document window: the library as the root item and its
// categories below it. A left press on a category shows its entries in the list;
// a right press opens the library's or the category's popup menu, whose commands
// rename, add and delete categories and fill a category with files and hyperlinks.
#include "dialogs/CDlgNewLink.h"
#include "platform/View.h"

#include <QPersistentModelIndex>
#include <QPoint>
#include <QTreeWidget>

#include <optional>
#include <vector>

class CKarvelloDoc;
class CKVLListView;
struct LibraryChange;
class ChildFrameBase;
class MainFrameBase;
class QPagedPaintDevice;

namespace kvl {
struct Category;
struct FileEntry;
}

// Set when a label edit begins in any tree, cleared when the duplicate-name
// message is shown: one edit shows it at most once.
extern bool g_bDuplicateWarningArmed;

class CKarvelloView : public QTreeWidget, public View {
    Q_OBJECT
public:
    explicit CKarvelloView(CKarvelloDoc* document, QWidget* parent = nullptr);

    // The item under the last right-button press (null when it hit none); the
    // category commands act on it.
    QTreeWidgetItem* m_hContextItem = nullptr;
    QTreeWidgetItem* m_hRootItem = nullptr;
    QPoint m_ptContextMenu;  // screen position of the last right press on an item
    CDlgNewLink m_dlgNewLink;
    MainFrameBase* m_pMainFrame = nullptr;
    ChildFrameBase* m_pChildFrame = nullptr;
    CKVLListView* m_pListView = nullptr;

    CKarvelloDoc* GetDocument() const;
    QWidget* GetWidget() override { return this; }

    void OnInitialUpdate() override;
    // Names a new library "Untitled Library%d" and shows its root item.
    bool InitNewLibrary();
    // Builds every item again from the library.
    void RebuildTree();
    // Selects the category's item (the first with its name) and shows the category
    // in the list, as a click on the item does (a list showing it already stays).
    void SelectCategory(kvl::Category* category);

    void OnRenameLibrary();
    void OnRenameCategory();
    void OnAddCategory();
    void OnDeleteCategory();
    void OnAddFile();
    void OnAddHyperlink();

    // The first category named as the item's label, or null (also for no item).
    kvl::Category* CategoryOf(const QTreeWidgetItem* item) const;

    void OnFilePrint();
    void OnFilePrintPreview();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The Menu key and Shift+F10 open the "Edit" menu over the selected item.
    void keyPressEvent(QKeyEvent* event) override;
    // Label edits end here: an accepted text is committed first, then every edit
    // closes.
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // A category item drags its category along; entries, categories, addresses and
    // files dropped on a category item or the root go there (EntryDrops).
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void OnLibraryChanged(const LibraryChange& change);
    // The item a category change applies to: the one the command in progress acts
    // on, or else the first category item labelled `name`.
    QTreeWidgetItem* ItemFor(const QString& name) const;
    void SetCaption();
    QPagedPaintDevice* Printer();
    // A new editable item under `parent` (null: a top-level item), at `row` among
    // its children or last.
    QTreeWidgetItem* InsertItem(QTreeWidgetItem* parent, const QString& text, int row = -1);
    void OnRButtonDown(QMouseEvent* event);
    void OnContextMenu(const QPoint& globalPos);
    // Shows the item's category in the list. False when its label names no
    // category: then the press that asked for it goes no further.
    bool ShowCategoryOf(const QTreeWidgetItem* item);
    // Where a drop at `point` goes: a category, or null for the root. False where
    // nothing can go (no item, or a label that names no category).
    bool DropTargetAt(const QPoint& point, kvl::Category** target) const;

    void OnBeginLabelEdit(const QModelIndex& index);
    // `text` is null when the edit was cancelled.
    void OnEndLabelEdit(QTreeWidgetItem* item, const QString* text);
    void EndLibraryLabelEdit(const QString* text);
    void EndCategoryLabelEdit(QTreeWidgetItem* item, const QString& text);

    void AddSelectedFiles(const QStringList& paths);
    void OnHyperlinkEntered();
    // Says in the status bar when entries just added to `category` are in other
    // categories too ("1 added; it is also in Music").
    void NoteAlsoElsewhere(const kvl::Category* category, const std::vector<const kvl::FileEntry*>& added);

    // The right press that opened the view's own popup also raises the context
    // menu event; that one shows nothing more.
    bool m_bPressShowedPopup = false;
    // The label being edited, and the text committed so far (null: none yet).
    QPersistentModelIndex m_editIndex;
    std::optional<QString> m_editedText;
    // The category item the hyperlink dialog was last opened for.
    QPersistentModelIndex m_linkCategoryIndex;
    // The item that this view's command in progress renames or deletes; null once gone.
    QTreeWidgetItem* m_pActingItem = nullptr;
};
