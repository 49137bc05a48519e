/*
 * Shows the groups of duplicate entries found in one document's library, and lets the user pick
 * the kept entry of a group, fold groups into their kept entries, or mark a group as not
 * duplicates. Refresh asks kvl::FindDuplicates for the groups and restores each group's kept
 * choice from m_chosen by group key. Fill then rebuilds the tree from m_groups, and each tree item
 * stores group and entry indices rather than pointers. Library changes that remove records clear
 * the rows at once and schedule a Refresh on a zero-interval single-shot timer, so a burst of
 * changes leads to one search.
 */
#include "views/DuplicatesPanel.h"

#include "doc/CKarvelloDoc.h"
#include "platform/NotDuplicates.h"
#include "views/PaneColors.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <unordered_set>

namespace {

// Row data: Qt::UserRole holds the group index and this role the entry index within the group,
// with -1 on a group's top row.
constexpr int kEntryRole = Qt::UserRole + 1;

// The stored text is taken as UTF-16 code units, with its data pointer and size giving the span.
QString Shown(const kvl::StoredText& text) { return QString::fromUtf16(text.data(), qsizetype(text.size())); }

} // namespace

DuplicatesPanel::DuplicatesPanel(QWidget* parent)
    : QWidget(parent), m_contents(new QCheckBox(tr("Compare contents"))),
      m_keep(new QPushButton(tr("Keep this one"))),
      m_fold(new QPushButton(
          //: A button: folds the entries of a group of duplicates into one.
          tr("Fold"))),
      m_notDuplicates(new QPushButton(tr("Not duplicates"))), m_foldAll(new QPushButton(tr("Fold all"))),
      m_status(new QLabel), m_groupsView(new QTreeWidget)
{
    m_contents->setToolTip(tr("Also group different files with the same bytes"));
    m_keep->setToolTip(tr("Keep the selected entry: the group's others fold into it"));
    m_fold->setToolTip(tr("Fold the group's other entries into the kept one and remove them"));
    m_notDuplicates->setToolTip(tr("Do not show this group again for this library file"));
    m_status->setWordWrap(true);
    m_groupsView->setColumnCount(ColumnCount);
    m_groupsView->setHeaderLabels({tr("Entry"), tr("Category"), tr("Author"), tr("Location")});
    SetPaneColors(m_groupsView);
    m_groupsView->header()->resizeSection(EntryColumn, 180);
    m_groupsView->header()->resizeSection(CategoryColumn, 120);
    m_groupsView->header()->resizeSection(AuthorColumn, 120);

    auto* bar = new QHBoxLayout;
    for (QWidget* control : {static_cast<QWidget*>(m_contents), static_cast<QWidget*>(m_keep),
                             static_cast<QWidget*>(m_fold), static_cast<QWidget*>(m_notDuplicates),
                             static_cast<QWidget*>(m_foldAll)})
        bar->addWidget(control);
    bar->addWidget(m_status, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(m_groupsView, 1);

    // Starting a running single-shot timer restarts the same pending timeout, so several changes
    // in one pass of the event loop produce a single Refresh.
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, &DuplicatesPanel::Refresh);
    connect(m_contents, &QCheckBox::toggled, this, &DuplicatesPanel::Refresh);
    connect(m_keep, &QPushButton::clicked, this, &DuplicatesPanel::OnKeep);
    connect(m_fold, &QPushButton::clicked, this, &DuplicatesPanel::OnFold);
    connect(m_notDuplicates, &QPushButton::clicked, this, &DuplicatesPanel::OnNotDuplicates);
    connect(m_foldAll, &QPushButton::clicked, this, &DuplicatesPanel::OnFoldAll);
    connect(m_groupsView, &QTreeWidget::currentItemChanged, this, &DuplicatesPanel::UpdateButtons);
    // A click on an entry row asks to show that entry in its category; group rows carry entry -1
    // and are ignored.
    connect(m_groupsView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const int group = GroupOf(item), entry = EntryOf(item);
        if (group >= 0 && entry >= 0) {
            const kvl::DuplicateEntry& e = m_groups[std::size_t(group)].entries[std::size_t(entry)];
            emit showEntryRequested(e.category, e.entry);
        }
    });
    UpdateButtons();
}

void DuplicatesPanel::Find(CKarvelloDoc* document)
{
    // Switching documents disconnects the old one and forgets the kept choices, which point into
    // the old library.
    if (m_doc != document) {
        if (m_doc)
            disconnect(m_doc, nullptr, this, nullptr);
        m_doc = document;
        m_chosen.clear();
        if (m_doc)
            connect(m_doc, &CKarvelloDoc::libraryChanged, this, &DuplicatesPanel::OnLibraryChanged);
    }
    Refresh();
}

void DuplicatesPanel::Refresh()
{
    // A direct call cancels any scheduled refresh so that the search does not run twice.
    m_refresh.stop();
    m_groups.clear();
    if (m_doc) {
        // Not-duplicate marks are stored per file path, so a library with no path uses an empty
        // set.
        const std::unordered_set<std::string> notDuplicates =
            m_doc->m_strFilePath.isEmpty() ? std::unordered_set<std::string>() : LoadNotDuplicates(m_doc->m_strFilePath);
        kvl::DuplicateOptions options;
        options.compareContents = m_contents->isChecked();
        // The options point at this local set, which lives until FindDuplicates has returned.
        options.notDuplicates = &notDuplicates;
        kvl::DuplicateReport report = kvl::FindDuplicates(m_doc->m_library, options);
        m_groups = std::move(report.groups);
        for (kvl::DuplicateGroup& group : m_groups) {
            // Kept choices survive a refresh by group key: if the chosen entry is still in the
            // group with that key, its index becomes kept; otherwise kept stays as the report set
            // it.
            const kvl::FileEntry* chosen = m_chosen.value(QString::fromStdString(group.key));
            for (std::size_t i = 0; chosen && i < group.entries.size(); ++i)
                if (group.entries[i].entry == chosen)
                    group.kept = i;
        }
        const int groups = int(m_groups.size());
        const int uncompared = int(report.uncompared.size());
        QStringList sentences{groups == 0 ? tr("No duplicates.")
                                          : tr("%n groups of duplicates.", nullptr, groups)};
        if (uncompared > 0)
            sentences << tr("%n files not compared (cannot be read).", nullptr, uncompared);
        sentences << tr(
            "Groups marked \"not duplicates\" are kept in this computer's settings, for this library file.");
        m_status->setText(sentences.join(QLatin1Char(' ')));
    } else {
        m_status->clear();
    }
    Fill();
}

void DuplicatesPanel::Fill()
{
    m_groupsView->clear();
    QList<QTreeWidgetItem*> items;
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        const kvl::DuplicateGroup& group = m_groups[g];
        auto* top = new QTreeWidgetItem;
        // A group's top row shows the kept entry's name, the number of entries and, in the
        // location column, the group key.
        const kvl::FileEntry* kept = group.entries[group.kept].entry;
        top->setText(EntryColumn, Shown(kept->name));
        const int entries = int(group.entries.size());
        top->setText(CategoryColumn, tr("%n entries", nullptr, entries));
        top->setText(LocationColumn, QString::fromStdString(group.key));
        // Rows hold indices into m_groups, which stay meaningful only until m_groups changes;
        // every change to it is followed by Fill or a cleared view.
        top->setData(EntryColumn, Qt::UserRole, int(g));
        top->setData(EntryColumn, kEntryRole, -1);
        for (std::size_t i = 0; i < group.entries.size(); ++i) {
            const kvl::DuplicateEntry& e = group.entries[i];
            auto* row = new QTreeWidgetItem(top);
            row->setText(EntryColumn, Shown(e.entry->name));
            row->setText(CategoryColumn, Shown(e.category->name));
            row->setText(AuthorColumn, Shown(e.entry->artist));
            // Local paths get the platform's separators, while web addresses are shown unchanged.
            row->setText(LocationColumn, e.entry->isUrl ? Shown(e.entry->location)
                                                        : QDir::toNativeSeparators(Shown(e.entry->location)));
            row->setData(EntryColumn, Qt::UserRole, int(g));
            row->setData(EntryColumn, kEntryRole, int(i));
            // The kept entry is bold in every column.
            if (i == group.kept) {
                QFont bold = row->font(EntryColumn);
                bold.setBold(true);
                for (int column = 0; column < ColumnCount; ++column)
                    row->setFont(column, bold);
                row->setToolTip(EntryColumn, tr("Kept: the others fold into it"));
            }
        }
        items.append(top);
    }
    m_groupsView->addTopLevelItems(items);
    m_groupsView->expandAll();
    UpdateButtons();
}

void DuplicatesPanel::OnLibraryChanged(const LibraryChange& change)
{
    switch (change.kind) {
    case LibraryChange::EntryRemoved:
    case LibraryChange::EntriesRemoved:
    case LibraryChange::CategoryRemoved:
    case LibraryChange::LibraryReplaced: {
        // The rows may point to records about to go.
        m_groups.clear();
        m_groupsView->clear();
        // A single removal or a batch of removals drops only the kept choices that point at
        // removed entries. A removed category or a replaced library drops every choice, since any
        // of them may point at a record that is gone.
        if (change.kind == LibraryChange::EntryRemoved || change.kind == LibraryChange::EntriesRemoved) {
            std::unordered_set<const kvl::FileEntry*> gone(change.entries.begin(), change.entries.end());
            gone.insert(change.entry);
            for (auto i = m_chosen.begin(); i != m_chosen.end();)
                i = gone.count(i.value()) ? m_chosen.erase(i) : std::next(i);
        } else {
            m_chosen.clear();
        }
        break;
    }
    default:
        break;
    }
    // Every change, removals included, schedules a fresh search.
    m_refresh.start();
}

int DuplicatesPanel::GroupOf(const QTreeWidgetItem* item) const
{
    return item ? item->data(EntryColumn, Qt::UserRole).toInt() : -1;
}

int DuplicatesPanel::EntryOf(const QTreeWidgetItem* item) const
{
    return item ? item->data(EntryColumn, kEntryRole).toInt() : -1;
}

void DuplicatesPanel::OnKeep()
{
    QTreeWidgetItem* item = m_groupsView->currentItem();
    const int group = GroupOf(item), entry = EntryOf(item);
    if (group < 0 || entry < 0)
        return;
    m_groups[std::size_t(group)].kept = std::size_t(entry);
    // The choice is also stored by group key, so the next Refresh restores it.
    m_chosen.insert(QString::fromStdString(m_groups[std::size_t(group)].key),
                    m_groups[std::size_t(group)].entries[std::size_t(entry)].entry);
    Fill();
}

void DuplicatesPanel::OnFold()
{
    const int group = GroupOf(m_groupsView->currentItem());
    // The group index is enough, since both top rows and entry rows carry it; the whole group is
    // passed as a one-element list.
    if (!m_doc || group < 0)
        return;
    // A copy: the rows go while the document makes the change.
    m_doc->FoldDuplicates({m_groups[std::size_t(group)]});
}

void DuplicatesPanel::OnNotDuplicates()
{
    const int group = GroupOf(m_groupsView->currentItem());
    // Marks are kept per library file path, so an unsaved library cannot be marked; the Refresh
    // afterwards leaves the marked group out.
    if (!m_doc || m_doc->m_strFilePath.isEmpty() || group < 0)
        return;
    MarkNotDuplicates(m_doc->m_strFilePath, m_groups[std::size_t(group)].key);
    Refresh();
}

void DuplicatesPanel::OnFoldAll()
{
    if (!m_doc || m_groups.empty())
        return;
    // A local copy is passed because, if the fold reports removals, OnLibraryChanged clears
    // m_groups while FoldDuplicates is still running.
    const std::vector<kvl::DuplicateGroup> groups = m_groups;
    m_doc->FoldDuplicates(groups);
}

void DuplicatesPanel::UpdateButtons()
{
    QTreeWidgetItem* item = m_groupsView->currentItem();
    // Top rows and entry rows both carry a group index, but only entry rows carry an entry index,
    // so Keep needs an entry row while Fold works from either.
    const bool inGroup = m_doc && GroupOf(item) >= 0;
    m_contents->setEnabled(m_doc);
    m_keep->setEnabled(inGroup && EntryOf(item) >= 0);
    m_fold->setEnabled(inGroup);
    const bool hasFile = m_doc && !m_doc->m_strFilePath.isEmpty();
    m_notDuplicates->setEnabled(inGroup && hasFile);
    // With no document the usual tooltip stays; only a document without a file path gets the hint
    // to save first.
    m_notDuplicates->setToolTip(hasFile || !m_doc
                                    ? tr("Do not show this group again for this library file")
                                    : tr("Save the library to a file first: the marks are kept per file"));
    m_foldAll->setEnabled(m_doc && !m_groups.empty());
}
