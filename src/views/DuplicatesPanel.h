#pragma once
// The duplicates of the active library, in the Locations pane: groups of entries that
// are the same reference, each with the entry the others fold into (the oldest
// unless another is chosen). A group can be folded, or marked "not duplicates"
// (kept in the settings for the library's file). The rows follow the library's
// changes; a click on an entry asks for it to be shown.
#include "model/Duplicates.h"

#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

class CKarvelloDoc;
struct LibraryChange;
class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class DuplicatesPanel : public QWidget {
    Q_OBJECT
public:
    enum Column { EntryColumn, CategoryColumn, AuthorColumn, LocationColumn, ColumnCount };

    explicit DuplicatesPanel(QWidget* parent = nullptr);

    // Finds the duplicates of `document` and follows its changes; null lets go.
    void Find(CKarvelloDoc* document);
    CKarvelloDoc* Document() const { return m_doc; }

    // The buttons' commands, for the group of the current row.
    void OnKeep();
    void OnFold();
    void OnNotDuplicates();
    void OnFoldAll();

    QTreeWidget* Groups() const { return m_groupsView; }
    QCheckBox* ContentsBox() const { return m_contents; }
    QPushButton* KeepButton() const { return m_keep; }
    QPushButton* FoldButton() const { return m_fold; }
    QPushButton* NotDuplicatesButton() const { return m_notDuplicates; }
    QPushButton* FoldAllButton() const { return m_foldAll; }
    QLabel* Status() const { return m_status; }

signals:
    void showEntryRequested(kvl::Category* category, kvl::FileEntry* entry);

private:
    void Refresh();
    void Fill();
    void OnLibraryChanged(const LibraryChange& change);
    // The group of a row (-1 for none) and, for an entry's row, its index in the group.
    int GroupOf(const QTreeWidgetItem* item) const;
    int EntryOf(const QTreeWidgetItem* item) const;
    void UpdateButtons();

    QPointer<CKarvelloDoc> m_doc;
    std::vector<kvl::DuplicateGroup> m_groups;
    // The entry chosen to be kept, by group key, until the group is folded.
    QHash<QString, const kvl::FileEntry*> m_chosen;
    QTimer m_refresh;  // the library changed: find again once the change is made

    QCheckBox* m_contents;
    QPushButton* m_keep;
    QPushButton* m_fold;
    QPushButton* m_notDuplicates;
    QPushButton* m_foldAll;
    QLabel* m_status;
    QTreeWidget* m_groupsView;
};
