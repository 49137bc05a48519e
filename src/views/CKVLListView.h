#pragma once
// The right pane of a document window: the entries of one category, one row each,
// newest-greatest name on top. A double-click opens the entry's file or address.
#include "platform/View.h"

#include <QTreeView>

class CKarvelloDoc;
class EntryTableModel;

namespace kvl {
struct Category;
struct FileEntry;
struct Library;
}

class CKVLListView : public QTreeView, public View {
    Q_OBJECT
public:
    explicit CKVLListView(Document* document, QWidget* parent = nullptr);

    QTreeView* m_pListCtrl = nullptr;
    bool m_bColumnsInserted = false;
    kvl::Category* m_pCategory = nullptr;
    int m_nHitItem = -1;
    kvl::Library* m_pLibrary = nullptr;  // set by the tree view

    CKarvelloDoc* GetDocument() const;
    QWidget* GetWidget() override { return this; }
    EntryTableModel* GetRows() const { return m_pRows; }

    void OnInitialUpdate() override;
    void OnUpdate(View* sender, int hint) override;
    // Shows the entries of `category`; null empties the list.
    void ShowCategory(kvl::Category* category);
    // The entry behind a row, found again by the row's Location and Name texts.
    kvl::FileEntry* FindEntryByRow(int row) const;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    EntryTableModel* m_pRows;
};
