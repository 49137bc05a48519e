#pragma once
// The Locations pane of the main window: checks where the active library's
// entries point (the whole library or the category shown), lists the entries not
// found, and relinks moved files to the folder where a search finds them. Beside
// the check, it finds the library's duplicates (DuplicatesPanel). The rows
// follow the library's changes; they belong to the active library and go when
// another one is activated. A click on a row asks for the entry to be shown; a
// double-click or Enter opens it.
#include "views/LocationCheckRun.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <unordered_set>

class CKarvelloDoc;
struct LibraryChange;
class MainFrameBase;
class QCheckBox;
class QJsonObject;
class QComboBox;
class QLabel;
class DuplicatesPanel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QThread;
class QTreeWidget;
class QTreeWidgetItem;

namespace kvl {
struct Category;
struct FileEntry;
struct FoundFiles;
class RelinkProposal;
}

class LocationsPane : public QWidget {
    Q_OBJECT
public:
    enum Column { EntryColumn, CategoryColumn, LocationColumn, FoundColumn, ColumnCount };

    explicit LocationsPane(MainFrameBase* mainFrame, QWidget* parent = nullptr);
    ~LocationsPane() override;

    // What it checks: the scope and whether hyperlinks too, as the workspace keeps them.
    QJsonObject Options() const;
    void SetOptions(const QJsonObject& options);

    // How long a hyperlink may take to answer.
    void SetLinkTimeout(int ms) { m_limits.timeoutMs = ms; }

    // The buttons' commands.
    void OnCheck();
    void OnCancel();
    void OnFindInFolder();
    // Shows the active library's duplicates in place of the check's rows.
    void OnDuplicates();

    QTreeWidget* Results() const { return m_results; }
    QProgressBar* Progress() const { return m_progress; }
    QPushButton* CheckButton() const { return m_check; }
    QPushButton* DuplicatesButton() const { return m_duplicatesButton; }
    DuplicatesPanel* Duplicates() const { return m_duplicates; }
    QPushButton* CancelButton() const { return m_cancel; }
    QPushButton* FindInFolderButton() const { return m_findInFolder; }
    QLabel* Status() const { return m_status; }
    bool IsBusy() const;

signals:
    void optionsChanged();
    // A row was clicked: show the entry in its category.
    void showEntryRequested(kvl::Category* category, kvl::FileEntry* entry);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CKarvelloDoc* ActiveDocument() const;
    // The category the active window's entry list shows, or null.
    kvl::Category* ShownCategory() const;
    void AddFindings(const QList<LocationFinding>& findings);
    void OnLibraryChanged(const LibraryChange& change);
    // An entry's location changed: its file found now, the row goes; otherwise it
    // shows where the entry points now.
    void OnEntryChanged(kvl::FileEntry* entry);
    // Drops the rows of findings that `gone` holds, letting go of their records.
    void DropRows(const std::function<bool(const LocationFinding&)>& gone);
    void DropRow(QTreeWidgetItem* item);
    // Lets go of the findings and stops what is running for them: they are of a
    // library that is not the active one any more, or that was read again.
    void Forget(const QString& why);
    void OpenRow(const QTreeWidgetItem* item);
    void OnCheckFinished(bool cancelled);
    void OnSearchFinished(const QString& folder, std::vector<int> missing);
    // Gives the chosen entries their new folders.
    void Relink(const std::vector<int>& findings, const std::vector<kvl::Text>& folders);
    // The findings of missing files: those selected, or all when none is.
    std::vector<int> MissingFilesToFind() const;
    void UpdateButtons();
    void SetBusy(bool busy);

    MainFrameBase* m_mainFrame;
    LocationCheckRun m_run;
    LinkCheckLimits m_limits;
    QPointer<CKarvelloDoc> m_doc;  // of the findings
    QList<LocationFinding> m_findings;  // a finding let go of has no entry
    QHash<const kvl::FileEntry*, QTreeWidgetItem*> m_rowOf;
    // Records that left the library while the check ran: findings still to come
    // about them are dropped.
    std::unordered_set<const void*> m_goneDuringRun;
    QThread* m_search = nullptr;
    std::atomic<bool> m_cancelSearch{false};
    std::shared_ptr<kvl::FoundFiles> m_found;
    std::shared_ptr<kvl::RelinkProposal> m_proposal;

    QPushButton* m_check;
    QPushButton* m_duplicatesButton;
    QComboBox* m_scope;
    QCheckBox* m_links;
    QPushButton* m_findInFolder;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    QLabel* m_status;
    QTreeWidget* m_results;
    DuplicatesPanel* m_duplicates;
    QStackedWidget* m_shown;  // the check's rows or the duplicates
};
