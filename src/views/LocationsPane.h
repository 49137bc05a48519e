#pragma once
// The Locations pane of the main window: checks where the active library's
// entries point (the whole library or the category shown), lists the entries not
// found, and relinks moved files to the folder where a search finds them.
#include "views/LocationCheckRun.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <memory>

class CKarvelloDoc;
class MainFrameBase;
class QCheckBox;
class QJsonObject;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QThread;
class QTreeWidget;

namespace kvl {
struct Category;
struct FoundFiles;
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

    QTreeWidget* Results() const { return m_results; }
    QProgressBar* Progress() const { return m_progress; }
    QPushButton* CheckButton() const { return m_check; }
    QPushButton* CancelButton() const { return m_cancel; }
    QPushButton* FindInFolderButton() const { return m_findInFolder; }
    QLabel* Status() const { return m_status; }
    bool IsBusy() const;

signals:
    void optionsChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    CKarvelloDoc* ActiveDocument() const;
    // The category the active window's entry list shows, or null.
    kvl::Category* ShownCategory() const;
    void AddFindings(const QList<LocationFinding>& findings);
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
    QList<LocationFinding> m_findings;
    QThread* m_search = nullptr;
    std::atomic<bool> m_cancelSearch{false};
    std::shared_ptr<kvl::FoundFiles> m_found;

    QPushButton* m_check;
    QComboBox* m_scope;
    QCheckBox* m_links;
    QPushButton* m_findInFolder;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    QLabel* m_status;
    QTreeWidget* m_results;
};
