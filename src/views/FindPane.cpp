/*
 * A find field above a results table. Each edit of the text runs Search, which either narrows the
 * current rows or searches the whole library, passes the results to FindResultsModel, and keeps
 * the current entry selected if it is still found. The pane follows the document's libraryChanged
 * signal: it removes or refreshes rows in place where it can, and otherwise asks for one full
 * search on the next pass of the event loop. A click asks for the entry to be shown; a
 * double-click or Enter in the table opens it.
 */
#include "views/FindPane.h"

#include "doc/CKarvelloDoc.h"
#include "views/EntryOpening.h"
#include "views/FindResultsModel.h"
#include "views/PaneColors.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <unordered_set>

namespace {

// The starting width of each of the four columns in pixels; the last column stretches in any case.
constexpr int kColumnWidths[FindResultsModel::ColumnCount] = {120, 200, 120, 200};

} // namespace

FindPane::FindPane(QWidget* parent)
    : QWidget(parent)
    , m_field(new QLineEdit(this))
    , m_results(new QTableView(this))
    , m_count(new QLabel(this))
    , m_rows(new FindResultsModel(this))
{
    m_field->setObjectName(QStringLiteral("FindField"));
    m_field->setPlaceholderText(tr("Find entries by name, authors, description or location"));
    m_field->setClearButtonEnabled(true);
    m_field->installEventFilter(this);
    // Typing passes false, so an unchanged query costs nothing and a longer one can narrow the
    // current rows.
    connect(m_field, &QLineEdit::textChanged, this, [this] { Search(false); });

    m_results->setObjectName(QStringLiteral("FindResults"));
    m_results->setModel(m_rows);
    // A table lays out no row by row: a keystroke that finds 200,000 entries costs
    // no more to show than one that finds ten.
    m_results->verticalHeader()->hide();
    m_results->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed height taken from the font spares measuring each row.
    m_results->verticalHeader()->setDefaultSectionSize(m_results->fontMetrics().height() + 4);
    m_results->setShowGrid(false);
    m_results->setWordWrap(false);
    m_results->horizontalHeader()->setHighlightSections(false);
    m_results->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_results->setSelectionMode(QAbstractItemView::SingleSelection);
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < FindResultsModel::ColumnCount; ++column)
        m_results->horizontalHeader()->resizeSection(column, kColumnWidths[column]);
    m_results->installEventFilter(this);
    SetPaneColors(m_results);
    connect(m_results, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        const kvl::FoundEntry found = m_rows->Found(index.row());
        // Only a row with an entry sends the request.
        if (found.entry)
            emit showEntryRequested(found.category, found.entry);
    });
    connect(m_results, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenRow(index.row()); });
    // The count follows removals and resets of the model; these are the only two signals connected
    // to it.
    connect(m_rows, &QAbstractItemModel::rowsRemoved, this, &FindPane::ShowCount);
    connect(m_rows, &QAbstractItemModel::modelReset, this, &FindPane::ShowCount);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    auto* top = new QHBoxLayout;
    top->addWidget(m_field, 1);
    top->addWidget(m_count);
    layout->addLayout(top);
    layout->addWidget(m_results, 1);
    setFocusProxy(m_field);
    ShowCount();
}

void FindPane::SetDocument(CKarvelloDoc* document)
{
    // Setting the same document again does not search again.
    if (document == m_document)
        return;
    if (m_document) {
        // Drops both this pane's handlers and the rows model's destroyed handler for the old
        // document.
        disconnect(m_document, nullptr, this, nullptr);
        disconnect(m_document, nullptr, m_rows, nullptr);
    }
    m_document = document;
    if (document) {
        connect(document, &CKarvelloDoc::libraryChanged, this, &FindPane::OnLibraryChanged);
        // A library closed goes with its rows, before anything paints them.
        connect(document, &QObject::destroyed, m_rows, [this] { m_rows->SetResults({}); });
    }
    // No row may outlive its library, not even until the search below.
    m_rows->SetResults({});
    // Searches the whole library even if the query is unchanged.
    Search(true);
}

void FindPane::FocusField()
{
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}

void FindPane::Search(bool anew)
{
    const kvl::FindQuery query(m_field->text().toStdU16String());
    if (!anew && query == m_query)
        return;
    std::vector<kvl::FoundEntry> found;
    if (m_document) {
        // Typing on only narrows: the rows are up to date, so look among them.
        found = !anew && query.Narrows(m_query) ? kvl::FindAmong(m_rows->Results(), query)
                                                : kvl::FindEntries(m_document->m_library, query);
    }
    // The current entry is noted before SetResults replaces the rows, and is selected again by
    // pointer afterwards.
    const kvl::FileEntry* current = m_rows->Found(m_results->currentIndex().row()).entry;
    m_query = query;
    m_rows->SetResults(std::move(found));
    // A null entry, or one no longer found (row -1), leaves the selection as the model reset left
    // it.
    if (const int row = m_rows->RowOf(current); current && row >= 0) {
        m_results->selectionModel()->setCurrentIndex(
            m_rows->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void FindPane::SearchSoon()
{
    // Several entries added at once (a choice of many files) cost one search.
    if (m_searchDue)
        return;
    // The flag keeps more requests from queuing. A zero timer runs after the current event, when
    // the change is complete; for example, many EntryAdded changes in a row lead to one search.
    m_searchDue = true;
    QTimer::singleShot(0, this, [this] {
        m_searchDue = false;
        Search(true);
    });
}

void FindPane::OnLibraryChanged(const LibraryChange& change)
{
    const auto ofEntry = [&change](const kvl::FoundEntry& found) { return found.entry == change.entry; };
    const auto inCategory = [&change](const kvl::FoundEntry& found) {
        return found.category == change.category;
    };
    switch (change.kind) {
    case LibraryChange::EntryRemoved:
        m_rows->RemoveRowsWhere(ofEntry);
        break;
    case LibraryChange::CategoryRemoved:
        m_rows->RemoveRowsWhere(inCategory);
        break;
    case LibraryChange::CategoryRenamed:
        m_rows->RefreshRowsWhere(inCategory);
        break;
    case LibraryChange::EntryChanged:
        // An edited entry that no longer matches is removed; one still shown is refreshed. One
        // that now matches needs a full search, since its place among the results is not known.
        if (!m_query.Matches(*change.entry)) {
            m_rows->RemoveRowsWhere(ofEntry);
        } else if (m_rows->RowOf(change.entry) >= 0) {
            m_rows->RefreshRowsWhere(ofEntry);
        } else {
            SearchSoon();
        }
        break;
    case LibraryChange::EntryAdded:
        // An added entry that does not match leaves the rows as they are.
        if (m_query.Matches(*change.entry))
            SearchSoon();
        break;
    case LibraryChange::EntriesRemoved: {
        // A set makes the check for each row a lookup rather than a scan of the list.
        const std::unordered_set<const kvl::FileEntry*> leaving(change.entries.begin(), change.entries.end());
        m_rows->RemoveRowsWhere(
            [&leaving](const kvl::FoundEntry& found) { return leaving.count(found.entry) > 0; });
        break;
    }
    case LibraryChange::EntriesAdded:
        if (std::any_of(change.entries.begin(), change.entries.end(),
                        [this](const kvl::FileEntry* entry) { return m_query.Matches(*entry); }))
            SearchSoon();
        break;
    case LibraryChange::CategoryRestored:
        // A restored category with no entries cannot add results.
        if (change.category->entries.head)
            SearchSoon();
        break;
    case LibraryChange::LibraryReplaced:
        // The rows are cleared first because they point into the replaced library.
        m_rows->SetResults({});
        Search(true);
        break;
    case LibraryChange::CategoryAdded:
    case LibraryChange::LibraryRenamed:
        break;
    }
}

void FindPane::OpenRow(int row)
{
    if (const kvl::FileEntry* entry = m_rows->Found(row).entry)
        OpenEntry(*entry);
}

void FindPane::ShowCount()
{
    const int count = m_rows->rowCount();
    // An empty query shows no count; %Ln picks the plural form for `count`.
    m_count->setText(m_query.empty() ? QString() : tr("%Ln entries", nullptr, count));
}

bool FindPane::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Down always leaves the field; Enter leaves it only when there are results.
    if (watched == m_field && (key == Qt::Key_Down || (enter && m_rows->rowCount() > 0))) {
        // On to the results; Enter there opens the entry.
        m_results->setFocus(Qt::TabFocusReason);
        // With no current row the first row becomes current, so that Enter there opens something.
        if (!m_results->currentIndex().isValid() && m_rows->rowCount() > 0)
            m_results->setCurrentIndex(m_rows->index(0, 0));
        return true;
    }
    if (watched == m_results && enter) {
        OpenRow(m_results->currentIndex().row());
        // The key is consumed so that the table does not act on Enter as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
