#pragma once
// The right pane of a document window: the entries of one category, one row each,
// newest-greatest name on top. A double-click opens the entry's file or address; a
// right-click offers editing the entry's authors or description, or deleting it.
#include "dialogs/CDlgDescription.h"
#include "dialogs/CDlgEditAuthors.h"
#include "model/StoredText.h"
#include "platform/View.h"

#include <QTreeView>

class CKarvelloDoc;
class EntryTableModel;
struct LibraryChange;

namespace kvl {
struct Category;
struct FileEntry;
struct Library;
}

class CKVLListView : public QTreeView, public View {
    Q_OBJECT
public:
    explicit CKVLListView(CKarvelloDoc* document, QWidget* parent = nullptr);

    bool m_bColumnsInserted = false;
    kvl::Category* m_pCategory = nullptr;
    CDlgEditAuthors m_dlgAuthors;
    CDlgDescription m_dlgDescription;
    int m_nHitItem = -1;
    kvl::Library* m_pLibrary = nullptr;  // set by the tree view

    CKarvelloDoc* GetDocument() const;
    QWidget* GetWidget() override { return this; }
    EntryTableModel* GetRows() const { return m_pRows; }

    void OnInitialUpdate() override;
    // Shows the entries of `category`; null empties the list.
    void ShowCategory(kvl::Category* category);
    // Makes the entry's row the one selected and current, and scrolls to it.
    void SelectEntry(const kvl::FileEntry* entry);
    // The entry behind a row, found again by the row's Location and Name texts.
    kvl::FileEntry* FindEntryByRow(int row) const;

    // The commands of the entry menu, on row m_nHitItem.
    void OnEditAuthors();
    void OnEditDiscreption();
    void OnDeleteEntry();
    // The library's name was edited in the tree (or the edit was given up): the open
    // edit dialogs show it in their titles.
    void OnLibraryNameChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // An edit dialog stays with the entry it was opened for: its row follows the rows
    // that go away above it and a refill of the same category; when the entry leaves
    // the list the dialog is closed, so a confirmation never lands on another entry.
    struct EntryEdit {
        EntryTextDialog& dialog;
        QString& text;
        kvl::StoredText kvl::FileEntry::*field;
        int column;
        const char* caption; // "... %1": the entry's name
        const char* title;   // "%1...": the library's name
        kvl::FileEntry* entry = nullptr;
    };

    void OnLibraryChanged(const LibraryChange& change);
    void OnRButtonDown(QPoint point);
    void OpenEdit(EntryEdit& edit);
    void ApplyEdit(EntryEdit& edit);
    void Retitle(EntryEdit& edit);
    // Binds the edit to the entry in `row`; -1 closes it.
    void MoveEdit(EntryEdit& edit, int row);
    QString LibraryName() const;

    EntryTableModel* m_pRows;
    EntryEdit m_authorsEdit;
    EntryEdit m_descriptionEdit;
};
