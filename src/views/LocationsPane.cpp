/*
 * Drives the Locations pane. OnCheck ties the pane to the active document, listens to its
 * libraryChanged signal and starts a LocationCheckRun, whose batches of findings become rows of
 * m_results. Each row keeps, in its Entry column's user data, the index of its finding in
 * m_findings, and m_rowOf leads from an entry back to its row. Library changes then drop, rename
 * or refresh rows, and records removed while the run still goes are kept in m_goneDuringRun so
 * that later batches about them are skipped. Find in folder runs a name search and relink
 * proposals on a QThread, shows RelinkDialog and writes the chosen locations as one undo step.
 * Forget clears it all when another document is activated or the library is read again.
 */
#include "views/LocationsPane.h"

#include "doc/CKarvelloDoc.h"
#include "dialogs/RelinkDialog.h"
#include "model/EntryLocation.h"
#include "model/Relink.h"
#include "platform/ChildFrameBase.h"
#include "platform/MainFrameBase.h"
#include "platform/Seams.h"
#include "views/CKVLListView.h"
#include "views/DuplicatesPanel.h"
#include "views/EntryOpening.h"
#include "views/PaneColors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <set>
#include <unordered_set>

namespace {

// Indices of m_scope's items, in the order the constructor adds them; Options and SetOptions keep
// the choice as a boolean.
enum Scope { WholeLibraryScope, ShownCategoryScope };

// The index in m_findings given to the row by AddFindings. It stays valid because m_findings is
// only appended to, and is cleared only together with every row in Forget; a dropped row leaves
// its finding in place with null records.
int FindingOf(const QTreeWidgetItem* item)
{
    return item->data(LocationsPane::EntryColumn, Qt::UserRole).toInt();
}

// The row's texts of where the entry points and what was found there.
void ShowWhere(QTreeWidgetItem* item, const LocationFinding& finding)
{
    // A hyperlink shows its location as entered, and a file shows the full path checked, in native
    // separators; the tooltip keeps `where` as the run gave it.
    item->setText(LocationsPane::LocationColumn,
                  finding.isUrl ? finding.location : QDir::toNativeSeparators(finding.where));
    item->setToolTip(LocationsPane::LocationColumn, finding.where);
    item->setText(LocationsPane::FoundColumn, finding.found);
}

} // namespace

// The widgets are made without parents and become the pane's children as the layouts below take
// them.
LocationsPane::LocationsPane(MainFrameBase* mainFrame, QWidget* parent)
    : QWidget(parent), m_mainFrame(mainFrame), m_check(new QPushButton(
                                                   //: A button: checks the entries' files and addresses.
                                                   tr("Check"))),
      m_duplicatesButton(new QPushButton(tr("Duplicates"))), m_scope(new QComboBox),
      m_links(new QCheckBox(tr("Web addresses"))), m_findInFolder(new QPushButton(tr("Find in folder..."))),
      m_progress(new QProgressBar), m_cancel(new QPushButton(tr("Cancel"))), m_status(new QLabel),
      m_results(new QTreeWidget), m_duplicates(new DuplicatesPanel), m_shown(new QStackedWidget)
{
    m_duplicatesButton->setToolTip(tr("Find entries, in any categories, that are the same reference"));
    // This order must match the Scope enum.
    m_scope->addItems({tr("Whole library"), tr("Shown category")});
    // Hyperlinks are checked unless the options say otherwise; SetOptions also takes true when the
    // key is absent.
    m_links->setChecked(true);
    m_links->setToolTip(tr("Also request every hyperlink's address"));
    m_findInFolder->setToolTip(
        tr("Look for the missing files (those selected, or all) in a folder and relink them"));
    m_progress->setTextVisible(true);
    m_results->setColumnCount(ColumnCount);
    m_results->setHeaderLabels({tr("Entry"), tr("Category"), tr("Location"),
                                //: A column: what the check found at the entry's location.
                                tr("Found")});
    m_results->setRootIsDecorated(false);
    SetPaneColors(m_results);  // entries look as they do in the list and in Find
    m_results->setUniformRowHeights(true);
    m_results->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // With sorting on, a row's position says nothing of its finding, which is why each row carries
    // its index into m_findings.
    m_results->setSortingEnabled(true);
    m_results->sortByColumn(CategoryColumn, Qt::AscendingOrder);
    m_results->header()->resizeSection(EntryColumn, 180);
    m_results->header()->resizeSection(CategoryColumn, 120);
    m_results->header()->resizeSection(LocationColumn, 260);

    auto* bar = new QHBoxLayout;
    // The casts give the initializer list one element type.
    for (QWidget* control : {static_cast<QWidget*>(m_check), static_cast<QWidget*>(m_duplicatesButton),
                             static_cast<QWidget*>(m_scope),
                             static_cast<QWidget*>(m_links), static_cast<QWidget*>(m_findInFolder)})
        bar->addWidget(control);
    // The progress bar and the status share the spare width.
    bar->addWidget(m_progress, 1);
    bar->addWidget(m_cancel);
    bar->addWidget(m_status, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    // The stack's first page is the check's rows, the second the duplicates.
    m_shown->addWidget(m_results);
    m_shown->addWidget(m_duplicates);
    layout->addWidget(m_shown, 1);

    connect(m_check, &QPushButton::clicked, this, &LocationsPane::OnCheck);
    connect(m_duplicatesButton, &QPushButton::clicked, this, &LocationsPane::OnDuplicates);
    connect(m_duplicates, &DuplicatesPanel::showEntryRequested, this, &LocationsPane::showEntryRequested);
    connect(m_cancel, &QPushButton::clicked, this, &LocationsPane::OnCancel);
    connect(m_findInFolder, &QPushButton::clicked, this, &LocationsPane::OnFindInFolder);
    connect(&m_run, &LocationCheckRun::found, this, &LocationsPane::AddFindings);
    // The range is set on every step, since only the run knows the total.
    connect(&m_run, &LocationCheckRun::progressed, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    });
    connect(&m_run, &LocationCheckRun::finished, this, &LocationsPane::OnCheckFinished);
    connect(m_results, &QTreeWidget::itemSelectionChanged, this, &LocationsPane::UpdateButtons);
    // Emitted for whoever keeps Options(), so that a change can be saved.
    connect(m_scope, &QComboBox::currentIndexChanged, this, &LocationsPane::optionsChanged);
    connect(m_links, &QCheckBox::toggled, this, &LocationsPane::optionsChanged);
    connect(m_results, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // Only a finding that still holds its entry asks for it to be shown.
        const LocationFinding& finding = m_findings.at(FindingOf(item));
        if (finding.entry)
            emit showEntryRequested(finding.inCategory, finding.entry);
    });
    connect(m_results, &QTreeWidget::itemDoubleClicked, this, &LocationsPane::OpenRow);
    // Lets eventFilter turn Return and Enter into opening the current row.
    m_results->installEventFilter(this);
    // When another window becomes active, findings and duplicates of another document are let go
    // of; Check's state depends on the active document, hence UpdateButtons.
    connect(mainFrame->GetMdiArea(), &QMdiArea::subWindowActivated, this, [this] {
        if (m_doc && ActiveDocument() != m_doc)
            Forget(QString());
        if (m_duplicates->Document() != ActiveDocument())
            m_duplicates->Find(nullptr);
        UpdateButtons();
    });
    // Hides the progress bar and Cancel until something runs.
    SetBusy(false);
}

LocationsPane::~LocationsPane()
{
    // The search thread uses this pane's m_cancelSearch and posts progress to it, so it must end
    // before the members go.
    if (m_search) {
        m_cancelSearch = true;
        m_search->wait();
        delete m_search;
    }
}

void LocationsPane::showEvent(QShowEvent* event)
{
    // The active window may have changed before the pane was made.
    if (m_doc && ActiveDocument() != m_doc)
        Forget(QString());
    UpdateButtons();
    QWidget::showEvent(event);
}

QJsonObject LocationsPane::Options() const
{
    return {{QStringLiteral("shownCategory"), m_scope->currentIndex() == ShownCategoryScope},
            {QStringLiteral("links"), m_links->isChecked()}};
}

void LocationsPane::SetOptions(const QJsonObject& options)
{
    // A missing "shownCategory" reads as false, giving the whole library; a missing "links" reads
    // as true.
    m_scope->setCurrentIndex(options.value(QStringLiteral("shownCategory")).toBool() ? ShownCategoryScope
                                                                                     : WholeLibraryScope);
    m_links->setChecked(options.value(QStringLiteral("links")).toBool(true));
}

bool LocationsPane::IsBusy() const
{
    // A search counts as busy until OnSearchFinished clears m_search, even after its thread has
    // ended.
    return m_run.IsRunning() || m_search;
}

CKarvelloDoc* LocationsPane::ActiveDocument() const
{
    ChildFrameBase* frame = m_mainFrame->GetActiveFrame();
    // Null when no window is active or its document is not a CKarvelloDoc.
    return frame ? qobject_cast<CKarvelloDoc*>(frame->GetActiveDocument()) : nullptr;
}

kvl::Category* LocationsPane::ShownCategory() const
{
    ChildFrameBase* frame = m_mainFrame->GetActiveFrame();
    if (!frame)
        return nullptr;
    // The first entry list among the active window's views gives the category, whatever its
    // m_pCategory holds.
    for (View* view : frame->GetViews()) {
        if (auto* list = dynamic_cast<CKVLListView*>(view))
            return list->m_pCategory;
    }
    return nullptr;
}

void LocationsPane::OnCheck()
{
    CKarvelloDoc* document = ActiveDocument();
    if (!document || IsBusy())
        return;
    kvl::Category* category = nullptr;
    if (m_scope->currentIndex() == ShownCategoryScope) {
        category = ShownCategory();
        // Nothing is changed when the shown category cannot be found: earlier findings stay.
        if (!category) {
            m_status->setText(tr("No category is shown: click one in the tree."));
            return;
        }
    }
    // Forget cancels what runs and disconnects the previous document; it comes before the connect
    // below so that it cannot remove the new connection, and checking the same document again
    // leaves one connection.
    Forget(QString());
    m_duplicates->Find(nullptr);
    m_shown->setCurrentWidget(m_results);
    m_doc = document;
    connect(document, &CKarvelloDoc::libraryChanged, this, &LocationsPane::OnLibraryChanged);
    m_run.Start(document->m_library, category, m_links->isChecked(), m_limits);
    // Start may leave no run going; the pane shows itself busy only when one is.
    if (m_run.IsRunning())
        SetBusy(true);
}

void LocationsPane::OnDuplicates()
{
    if (CKarvelloDoc* document = ActiveDocument()) {
        // The check's rows stay behind the duplicates and come back with the next check.
        m_shown->setCurrentWidget(m_duplicates);
        m_duplicates->Find(document);
    }
}

void LocationsPane::OnCancel()
{
    // The search thread looks at this flag; cancelling the run makes finished(true) follow at
    // once, so OnCheckFinished writes its status then.
    if (m_search)
        m_cancelSearch = true;
    m_run.Cancel();
}

void LocationsPane::AddFindings(const QList<LocationFinding>& findings)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(findings.size());
    for (const LocationFinding& finding : findings) {
        // Records removed during the run may still come in later batches; m_goneDuringRun holds
        // entries and categories alike, as untyped pointers.
        if (m_goneDuringRun.count(finding.entry) || m_goneDuringRun.count(finding.inCategory))
            continue;
        auto* item = new QTreeWidgetItem;
        item->setText(EntryColumn, finding.name);
        item->setText(CategoryColumn, finding.category);
        ShowWhere(item, finding);
        // The index the finding is about to take in m_findings.
        item->setData(EntryColumn, Qt::UserRole, int(m_findings.size()));
        m_findings.append(finding);
        // A second finding for the same entry would replace the earlier row here.
        m_rowOf.insert(finding.entry, item);
        items.append(item);
    }
    // The batch's rows go in with one call.
    m_results->addTopLevelItems(items);
}

void LocationsPane::OnLibraryChanged(const LibraryChange& change)
{
    switch (change.kind) {
    case LibraryChange::EntryRemoved:
        // Only while the run goes can batches still name the record, so the set grows only then.
        if (m_run.IsRunning())
            m_goneDuringRun.insert(change.entry);
        // One entry: its row is found through m_rowOf, without a scan.
        if (QTreeWidgetItem* item = m_rowOf.value(change.entry))
            DropRow(item);
        break;
    case LibraryChange::EntriesRemoved: {
        // Many entries: a set makes each row's test one lookup, and DropRows scans the rows once.
        const std::unordered_set<const kvl::FileEntry*> leaving(change.entries.begin(), change.entries.end());
        if (m_run.IsRunning())
            m_goneDuringRun.insert(change.entries.begin(), change.entries.end());
        DropRows([&leaving](const LocationFinding& finding) { return leaving.count(finding.entry) > 0; });
        break;
    }
    case LibraryChange::CategoryRemoved:
        if (m_run.IsRunning())
            m_goneDuringRun.insert(change.category);
        DropRows([&change](const LocationFinding& finding) { return finding.inCategory == change.category; });
        break;
    case LibraryChange::CategoryRenamed:
        // The finding's category text changes with the row, so later sorting and counts see the
        // new name.
        for (int row = 0; row < m_results->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = m_results->topLevelItem(row);
            LocationFinding& finding = m_findings[FindingOf(item)];
            if (finding.inCategory == change.category) {
                finding.category = QString::fromStdU16String(change.category->name);
                item->setText(CategoryColumn, finding.category);
            }
        }
        break;
    case LibraryChange::EntryChanged:
        OnEntryChanged(change.entry);
        break;
    case LibraryChange::LibraryReplaced:
        Forget(tr("The library was read again: check it again."));
        break;
    // Additions are ignored: the rows list only what the check found.
    case LibraryChange::EntryAdded:
    case LibraryChange::EntriesAdded:
    case LibraryChange::CategoryAdded:
    case LibraryChange::CategoryRestored:
    case LibraryChange::LibraryRenamed:
        break;
    }
    // Find in folder depends on the missing-file rows that are left.
    UpdateButtons();
}

void LocationsPane::OnEntryChanged(kvl::FileEntry* entry)
{
    QTreeWidgetItem* item = m_rowOf.value(entry);
    if (!item)
        return;
    LocationFinding& finding = m_findings[FindingOf(item)];
    const QString location = QString::fromStdU16String(entry->location);
    // Only a new location matters; other edits leave the row as it is.
    if (location == finding.location)
        return;  // its authors or description
    finding.location = location;
    if (entry->isUrl) {
        // Hyperlinks are not requested again here; the row only says its address changed.
        finding.found = tr("address changed since the check");
    } else {
        const std::filesystem::path path = kvl::EntryFilePath(*entry);
        // The one path is checked on the GUI thread. A relink, for example, sets the entry's new
        // folder, the file is found there and the row goes.
        const kvl::FileFinding file = kvl::CheckFilePath(path);
        if (file.problem == kvl::FileProblem::None) {
            DropRow(item);
            return;
        }
        finding.where = QString::fromStdU16String(path.u16string());
        finding.found = LocationCheckRun::FileText(file);
        // A problem other than a missing file clears missingFile, so Find in folder no longer
        // takes the row.
        finding.missingFile = file.problem == kvl::FileProblem::Missing;
    }
    ShowWhere(item, finding);
}

void LocationsPane::DropRow(QTreeWidgetItem* item)
{
    // The finding stays in m_findings so that other rows' indices hold; nulling its records keeps
    // clicks, Enter and Relink from reaching the entry.
    LocationFinding& finding = m_findings[FindingOf(item)];
    m_rowOf.remove(finding.entry);
    finding.entry = nullptr;
    finding.inCategory = nullptr;
    delete item;
}

void LocationsPane::DropRows(const std::function<bool(const LocationFinding&)>& gone)
{
    // Taken out and put back at once: one by one, many rows would cost each a search.
    const QList<QTreeWidgetItem*> items = m_results->invisibleRootItem()->takeChildren();
    QList<QTreeWidgetItem*> kept;
    for (QTreeWidgetItem* item : items) {
        // The item is already out of the tree, so DropRow only deletes it.
        if (gone(m_findings.at(FindingOf(item))))
            DropRow(item);
        else
            kept.append(item);
    }
    m_results->addTopLevelItems(kept);
}

void LocationsPane::Forget(const QString& why)
{
    // Cancelling first makes finished(true) arrive now; the status set below then replaces its
    // message.
    OnCancel();
    // m_doc is a QPointer, so a document already destroyed is not disconnected.
    if (m_doc)
        disconnect(m_doc, nullptr, this, nullptr);
    m_doc = nullptr;
    m_findings.clear();
    m_rowOf.clear();
    m_goneDuringRun.clear();
    m_results->clear();
    m_status->setText(why);
    UpdateButtons();
}

void LocationsPane::OpenRow(const QTreeWidgetItem* item)
{
    // Enter with no current row gives null.
    if (!item)
        return;
    if (const kvl::FileEntry* entry = m_findings.at(FindingOf(item)).entry)
        OpenEntry(*entry);
}

bool LocationsPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_results && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenRow(m_results->currentItem());
            // The key is consumed so that the tree does nothing else with it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LocationsPane::OnCheckFinished(bool cancelled)
{
    SetBusy(false);
    if (cancelled) {
        // Done and Total are the run's counts when it stopped, such as 120 of 800 entries.
        m_status->setText(tr("Cancelled after %1 of %n entries.", nullptr, m_run.Total()).arg(m_run.Done()));
        return;
    }
    int missing = 0;
    int failed = 0;
    int notChecked = 0;
    // Every file finding counts as missing, whatever its problem; a hyperlink counts either as
    // failed or as not checked. For example, one file, one failed address and one address not
    // requested give the longer text with 1, 1 and 1.
    for (const LocationFinding& finding : std::as_const(m_findings)) {
        missing += !finding.isUrl;
        failed += finding.isUrl && !finding.notChecked;
        notChecked += finding.notChecked;
    }
    const int total = m_run.Total();
    //: Counts in "%1 checked: %2 missing, %3 failed.": the entries checked.
    const QString entries = tr("%n entries", nullptr, total);
    //: Counts in "%1 checked: %2 missing, %3 failed.": the files missing.
    const QString files = tr("%n files", nullptr, missing);
    //: Counts in "%1 checked: %2 missing, %3 failed.": the hyperlinks that failed.
    const QString hyperlinks = tr("%n hyperlinks", nullptr, failed);
    m_status->setText(notChecked ? tr("%1 checked: %2 missing, %3 failed, %4 not checked.")
                                       .arg(entries, files, hyperlinks, QString::number(notChecked))
                                 : tr("%1 checked: %2 missing, %3 failed.").arg(entries, files, hyperlinks));
}

std::vector<int> LocationsPane::MissingFilesToFind() const
{
    std::vector<int> chosen;
    std::vector<int> all;
    // Rows are taken in the tree's present, sorted order.
    for (int row = 0; row < m_results->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = m_results->topLevelItem(row);
        const int finding = FindingOf(item);
        if (!m_findings.at(finding).missingFile)
            continue;
        all.push_back(finding);
        if (item->isSelected())
            chosen.push_back(finding);
    }
    // With 5 missing-file rows of which 2 are selected, the 2 are taken; with none of them
    // selected, all 5 are. Selected rows of other kinds count as no selection.
    return chosen.empty() ? all : chosen;
}

void LocationsPane::OnFindInFolder()
{
    const std::vector<int> missing = MissingFilesToFind();
    // m_doc is needed because the relink writes to the document of the findings, not to the active
    // one.
    if (missing.empty() || IsBusy() || !m_doc)
        return;
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Folder;
    request.title = tr("Find in Folder");
    // Moved files are often near where they were: the nearest folder still there.
    QString near = m_findings.at(missing.front()).location;
    // Walks up until a folder exists: "/data/old/papers" with only "/data" there gives
    // "/data/old", then "/data". A root's parent is itself, which ends with an empty text.
    while (!near.isEmpty() && !QFileInfo(near).isDir()) {
        const QString up = QFileInfo(near).path();
        near = up == near ? QString() : up;
    }
    // A relative location ends at ".", which is a folder, so the home folder is taken then.
    request.initialPath = near.isEmpty() || near == QLatin1String(".") ? QDir::homePath() : near;
    const QStringList chosen = CurrentSeams().ChooseFiles(this, request);
    if (chosen.isEmpty())
        return;
    // Locations keep the system's separators, as the files added to a library have them.
    const QString folder = QDir::toNativeSeparators(chosen.first());

    // A name shared by several entries is searched once; the choices keep one per finding, in the
    // order of `missing`, by which OnSearchFinished maps the dialog's rows back.
    std::set<kvl::Text> names;
    std::vector<kvl::RelinkChoice> choices;
    choices.reserve(missing.size());
    for (int finding : missing) {
        names.insert(m_findings.at(finding).name.toStdU16String());
        choices.emplace_back(m_findings.at(finding).name.toStdU16String(),
                             m_findings.at(finding).location.toStdU16String());
    }
    // The thread writes through its own copies of these pointers; OnSearchFinished takes the
    // results back from the members.
    m_found = std::make_shared<kvl::FoundFiles>();
    m_proposal = std::make_shared<kvl::RelinkProposal>();
    // A cancel of an earlier search, or a Forget, may have left the flag set.
    m_cancelSearch = false;
    // The search, then the proposals: both off the GUI thread, which shows their progress.
    m_search = QThread::create([found = m_found, proposal = m_proposal, root = folder.toStdU16String(), names,
                                choices = std::move(choices), this]() mutable {
        *found = kvl::FindFilesByName(root, names, kvl::FileSearchLimits(), &m_cancelSearch);
        // Cancelled after the search: the proposal stays empty, and OnSearchFinished looks at the
        // flag before using it.
        if (m_cancelSearch)
            return;
        *proposal = kvl::ProposeRelinks(
            std::move(choices), found,
            [this](std::size_t done, std::size_t total) {
                // The callback runs on the search thread, so the widgets are changed only through
                // a queued call on the GUI thread.
                QMetaObject::invokeMethod(
                    this,
                    [this, done, total] {
                        m_status->setText(tr("Matching the files found..."));
                        m_progress->setRange(0, static_cast<int>(total));
                        m_progress->setValue(static_cast<int>(done));
                    },
                    Qt::QueuedConnection);
            },
            &m_cancelSearch);
    });
    // Folder and missing are copied in, because the dialog's rows are indices into missing.
    connect(m_search, &QThread::finished, this,
            [this, folder, missing] { OnSearchFinished(folder, missing); });
    m_status->setText(tr("Searching %1...").arg(QDir::toNativeSeparators(folder)));
    SetBusy(true);
    // A range of 0 to 0 shows a busy bar until the proposals report steps.
    m_progress->setRange(0, 0);
    // Started only after the connect, so its finished signal cannot be missed.
    m_search->start();
}

void LocationsPane::OnSearchFinished(const QString& folder, std::vector<int> missing)
{
    // deleteLater, because this runs from the thread's own finished signal; m_search is nulled
    // before SetBusy so that IsBusy is false when the buttons are updated.
    m_search->deleteLater();
    m_search = nullptr;
    SetBusy(false);
    // Let go of the search's results once the dialog has them.
    const std::shared_ptr<kvl::FoundFiles> found = std::move(m_found);
    const std::shared_ptr<kvl::RelinkProposal> proposal = std::move(m_proposal);
    if (m_cancelSearch) {
        m_status->setText(tr("Search cancelled."));
        return;
    }
    if (found->error && found->folders.empty()) {  // with some found, the dialog says it is not all
        m_status->setText(
            tr("Cannot search %1: %2.").arg(folder, QString::fromLocal8Bit(found->error.message())));
        return;
    }
    m_status->clear();
    // found->complete lets the dialog say whether the whole folder was searched.
    RelinkDialog dialog(std::move(*proposal), folder, found->complete, this);
    if (CurrentSeams().RunModal(&dialog) != QDialog::Accepted)
        return;
    std::vector<int> relinked;
    std::vector<kvl::Text> folders;
    for (const auto& [row, newFolder] : dialog.Relinks()) {
        // `row` is the dialog's index into the choices, in the order of `missing`.
        relinked.push_back(missing[row]);
        folders.push_back(newFolder);
    }
    Relink(relinked, folders);
}

void LocationsPane::Relink(const std::vector<int>& findings, const std::vector<kvl::Text>& folders)
{
    if (!m_doc)
        return;
    int relinked = 0;
    //: An undo step: relinking entries to the files found.
    const CKarvelloDoc::EditGroup group(m_doc, tr("Relink"));
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const LocationFinding& finding = m_findings.at(findings[i]);
        if (!finding.entry)
            continue;  // gone since the check
        // The row and the buttons follow the change as announced: the row goes when
        // the file is there.
        m_doc->SetEntryText(finding.inCategory, finding.entry, &kvl::FileEntry::location, folders[i]);
        // The count is of entries given a folder, whether or not their files turned up there.
        ++relinked;
    }
    if (relinked)
        m_status->setText(tr("%n entries relinked.", nullptr, relinked));
}

void LocationsPane::SetBusy(bool busy)
{
    // The progress bar and Cancel show only while busy.
    m_progress->setVisible(busy);
    m_cancel->setVisible(busy);
    UpdateButtons();
}

void LocationsPane::UpdateButtons()
{
    const bool busy = IsBusy();
    m_check->setEnabled(!busy && ActiveDocument());
    // Duplicates stays usable while a check or search runs.
    m_duplicatesButton->setEnabled(ActiveDocument());
    m_scope->setEnabled(!busy);
    m_links->setEnabled(!busy);
    // MissingFilesToFind falls back to all missing rows, so any missing-file row enables the
    // button.
    m_findInFolder->setEnabled(!busy && m_doc && !MissingFilesToFind().empty());
}
