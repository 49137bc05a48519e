#pragma once
// The Find pane: a search field and the entries of the active library that contain
// every word typed (in their name, authors, description or location), from every
// category, found as the user types. The rows follow every change of the library.
// A click on a row asks for the entry to be shown; a double-click or Enter opens it.
#include "doc/CKarvelloDoc.h"
#include "model/EntryFinder.h"

#include <QPointer>
#include <QWidget>

class FindResultsModel;
class QLabel;
class QLineEdit;
class QTableView;

class FindPane : public QWidget {
    Q_OBJECT
public:
    explicit FindPane(QWidget* parent = nullptr);

    // The library searched; null: none (no document window is active).
    void SetDocument(CKarvelloDoc* document);
    CKarvelloDoc* GetDocument() const { return m_document; }
    // Puts the focus in the search field, its text selected.
    void FocusField();

    QLineEdit* Field() const { return m_field; }
    QTableView* ResultList() const { return m_results; }
    FindResultsModel* Results() const { return m_rows; }

signals:
    // A row was clicked: show the entry in its category.
    void showEntryRequested(kvl::Category* category, kvl::FileEntry* entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Finds again for the field's text; with `anew`, in the whole library even when
    // the text only narrows the last search.
    void Search(bool anew);
    // A search in the whole library once the changes of this turn are made.
    void SearchSoon();
    void OnLibraryChanged(const LibraryChange& change);
    void OpenRow(int row);
    void ShowCount();

    QPointer<CKarvelloDoc> m_document;
    QLineEdit* m_field;
    QTableView* m_results;
    QLabel* m_count;
    FindResultsModel* m_rows;
    kvl::FindQuery m_query;  // what the rows were found for
    bool m_searchDue = false;
};
