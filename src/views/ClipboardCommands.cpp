/*
 * Wires the Edit menu's Cut, Copy and Paste actions to the tree or list pane of the current
 * library window that has focus. Follow picks that pane whenever focus or the frame changes, and
 * rewires the pane's signals so that Update can enable the actions from the pane's selection and
 * from the clipboard offer cached in m_offer. OnCopy builds mime data from the list's selected
 * entries or from the tree's selected category. A cut hands that data to m_cut instead of putting
 * it on the clipboard directly. OnPaste moves through PasteCut while the clipboard still holds the
 * pending cut, and otherwise adds copies through DataPaste.
 */
#include "views/ClipboardCommands.h"

#include "doc/CKarvelloDoc.h"
#include "model/Library.h"
#include "platform/ActionManager.h"
#include "platform/ChildFrameBase.h"
#include "views/CKVLListView.h"
#include "views/CKarvelloView.h"
#include "views/DataPaste.h"
#include "views/EntryTableModel.h"
#include "views/PaneCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>


namespace {

// Keys under which the ActionManager holds the shared Edit actions; the constructor connects them
// and Update enables them by the same keys.
const QString kCut = QStringLiteral("Edit.Cut");
const QString kCopy = QStringLiteral("Edit.Copy");
const QString kPaste = QStringLiteral("Edit.Paste");

// The category the tree's selected item stands for, or null (the root, no item).
kvl::Category* SelectedCategory(const CKarvelloView* tree)
{
    const QTreeWidgetItem* item = tree->currentItem();
    // An item with no parent is the top-level root, which stands for the library rather than a
    // category, so it yields null too.
    return item && item->parent() ? tree->CategoryOf(item) : nullptr;
}

bool RootSelected(const CKarvelloView* tree)
{
    // currentItem is tested first so that a tree with no current item is not taken as
    // root-selected when m_hRootItem is null as well.
    return tree->currentItem() && tree->currentItem() == tree->m_hRootItem;
}

} // namespace

ClipboardCommands::ClipboardCommands(ActionManager* actions, QObject* parent)
    : QObject(parent), m_actions(actions), m_cut(this)
{
    // Cut and Copy share OnCopy; the flag decides whether the data goes to the pending cut or
    // straight onto the clipboard.
    connect(m_actions->action(kCut), &QAction::triggered, this, [this] { OnCopy(true); });
    connect(m_actions->action(kCopy), &QAction::triggered, this, [this] { OnCopy(false); });
    connect(m_actions->action(kPaste), &QAction::triggered, this, &ClipboardCommands::OnPaste);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The offer is read once per clipboard change and cached, so Update, which runs on every
    // selection change, never parses mime data itself.
    const auto readClipboard = [this, clipboard] {
        m_offer = EntryTransfer::OfferOf(clipboard->mimeData());
        Update();
    };
    connect(clipboard, &QClipboard::dataChanged, this, readClipboard);
    connect(qApp, &QApplication::focusChanged, this, &ClipboardCommands::Follow);
    // Read now as well, because dataChanged only reports later changes and Follow's Update already
    // needs the offer.
    m_offer = EntryTransfer::OfferOf(clipboard->mimeData());
    Follow();
}

void ClipboardCommands::SetFrame(ChildFrameBase* frame)
{
    m_frame = frame;
    // A new frame may no longer contain the acting pane, so the pane is chosen again.
    Follow();
}

void ClipboardCommands::Follow()
{
    // Only a tree or list inside the current frame counts; any other pane, or no frame, leaves no
    // pane, and Update then disables all three actions.
    QWidget* pane = PaneCommands::ActingPane();
    if ((!qobject_cast<CKarvelloView*>(pane) && !qobject_cast<CKVLListView*>(pane)) || !m_frame
        || !m_frame->isAncestorOf(pane))
        pane = nullptr;
    // Rewiring happens only when the pane changes, so each pane's signals are connected once. The
    // old pane's connections go first, so a pane left behind no longer calls Update.
    if (pane != m_pane) {
        for (const QMetaObject::Connection& connection : std::as_const(m_paneConnections))
            disconnect(connection);
        m_paneConnections.clear();
        m_pane = pane;
        if (auto* tree = qobject_cast<CKarvelloView*>(pane)) {
            m_paneConnections << connect(tree, &QTreeWidget::currentItemChanged, this,
                                         &ClipboardCommands::Update)
                              << connect(tree->GetDocument(), &CKarvelloDoc::libraryChanged, this,
                                         &ClipboardCommands::Update);
        } else if (auto* list = qobject_cast<CKVLListView*>(pane)) {
            m_paneConnections << connect(list->GetRows(), &QAbstractItemModel::modelReset, this,
                                         &ClipboardCommands::Update);
            // The selection model is checked before connecting; without one, only model resets
            // drive Update.
            if (list->selectionModel())
                m_paneConnections << connect(list->selectionModel(), &QItemSelectionModel::selectionChanged,
                                             this, &ClipboardCommands::Update);
        }
    }
    Update();
}

void ClipboardCommands::Update()
{
    // Example: with a category selected in the tree, Cut and Copy are on and Paste depends on the
    // clipboard offering entries. With the root selected, Cut and Copy are off and Paste needs
    // categories on offer.
    bool copies = false;
    bool pastes = false;
    if (auto* list = qobject_cast<CKVLListView*>(m_pane.data())) {
        copies = list->m_pCategory && list->selectionModel() && list->selectionModel()->hasSelection();
        pastes = list->m_pCategory && m_offer.entries;
    } else if (auto* tree = qobject_cast<CKarvelloView*>(m_pane.data())) {
        copies = SelectedCategory(tree) != nullptr;
        pastes = copies ? m_offer.entries : RootSelected(tree) && m_offer.categories;
    }
    m_actions->action(kCut)->setEnabled(copies);
    m_actions->action(kCopy)->setEnabled(copies);
    m_actions->action(kPaste)->setEnabled(pastes);
}

void ClipboardCommands::OnCopy(bool cut)
{
    Follow();  // a popup's choice acts on the pane that showed it
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (auto* list = qobject_cast<CKVLListView*>(m_pane.data())) {
        kvl::Category* category = list->m_pCategory;
        const std::vector<kvl::FileEntry*> entries = list->SelectedEntries();
        // With no shown category or an empty selection nothing is copied, and whatever was on the
        // clipboard stays.
        if (!category || entries.empty())
            return;
        QMimeData* data = EntryTransfer::EntriesData({entries.begin(), entries.end()});
        // A cut gives the data to m_cut along with its document and category, so a later paste can
        // move rather than copy; the last argument marks a whole-category cut.
        if (cut)
            m_cut.Start(data, list->GetDocument(), category, entries, false);
        else
            clipboard->setMimeData(data);
    } else if (auto* tree = qobject_cast<CKarvelloView*>(m_pane.data())) {
        kvl::Category* category = SelectedCategory(tree);
        if (!category)
            return;
        QMimeData* data = EntryTransfer::CategoryData(*category);
        if (cut)
            m_cut.Start(data, tree->GetDocument(), category, {}, true);
        else
            clipboard->setMimeData(data);
    }
}

void ClipboardCommands::OnPaste()
{
    Follow();
    // The live clipboard data is read here rather than m_offer, because m_cut.Holds checks this
    // data.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    auto* list = qobject_cast<CKVLListView*>(m_pane.data());
    auto* tree = qobject_cast<CKarvelloView*>(m_pane.data());
    // The target is the list's shown category, else the tree's selected one; it is null for the
    // root or when no pane is acting.
    kvl::Category* category = list ? list->m_pCategory : tree ? SelectedCategory(tree) : nullptr;
    // While the clipboard carries the pending cut, a paste into a category moves it. At the root
    // it moves only a whole-category cut, because loose entries have no place at library level.
    if ((category || (tree && RootSelected(tree) && m_cut.Whole())) && m_cut.Holds(data)) {
        PasteCut(list ? list->GetDocument() : tree->GetDocument(), category);
        if (tree && category)
            tree->SelectCategory(category);
        return;
    }
    // Otherwise this is a plain paste: every entry in the data, those inside categories included,
    // is added to the category as one step named Paste.
    if (category) {
        CKarvelloDoc* document = list ? list->GetDocument() : tree->GetDocument();
        const TransferCounts counts = DataPaste::IntoCategory(document, category, data, tr("Paste"));
        if (tree)
            tree->SelectCategory(category);
        DataPaste::Tell(m_pane, DataPaste::Outcome::EntriesAdded, counts);
    } else if (tree && RootSelected(tree)) {
        const std::vector<CategoryFields> categories = EntryTransfer::Read(data).categories;
        if (categories.empty())
            return;
        const TransferCounts counts = tree->GetDocument()->AddCategories(categories, tr("Paste"));
        DataPaste::Tell(m_pane, DataPaste::Outcome::CategoriesAdded, counts);
    }
}

void ClipboardCommands::PasteCut(CKarvelloDoc* document, kvl::Category* to)
{
    CKarvelloDoc* source = m_cut.Document();
    kvl::Category* from = m_cut.Category();
    // A paste back into the cut's own category, or a whole category pasted at the root of its own
    // library, would move nothing. The method returns before End, so the cut stays pending for a
    // paste elsewhere.
    if (to == from || (!to && source == document)) {
        DataPaste::Say(m_pane, tr("Nothing moved: the cut is where it was."));
        return;
    }
    // Whole and the entries are read before End closes the pending cut.
    const bool whole = m_cut.Whole();
    const std::vector<kvl::FileEntry*> entries = m_cut.Entries();
    m_cut.End();  // pasted again, the data is a copy
    // A cut category goes from its library with its entries, or once a paste
    // into a category left none of them there.
    const auto dropCategory = [source, from] {
        // Removes by name only while that name still finds this same record, so a different
        // category now bearing the name is left alone.
        if (source->m_library.categories.FindByName(from->name) == from)
            source->RemoveCategory(from->name);
    };
    const auto dropEmptied = [from, whole, &dropCategory] {
        // After a whole-category cut is pasted into another category, the source category is
        // dropped only if no entries remain in it; entries the target turned away keep it alive.
        if (whole && !from->entries.head)
            dropCategory();
    };
    // A null target here means a whole category pasted at the root of another library, since the
    // same-library case returned above: a copy of its fields is added there, then the source
    // category is removed.
    if (!to) {
        const TransferCounts counts = document->AddCategories({CategoryFields::Of(*from)}, tr("Paste"));
        dropCategory();
        DataPaste::Tell(m_pane, DataPaste::Outcome::CategoriesMoved, counts);
        return;
    }
    TransferCounts counts;
    if (source == document) {
        // Within one library the move and any removal of the emptied category are grouped as a
        // single step.
        const CKarvelloDoc::EditGroup oneStep(source, QCoreApplication::translate("LibraryEdits", "Move Entries"));
        counts = source->MoveEntries(from, entries, to);
        dropEmptied();
    } else {
        // Across libraries each document records its own step: the target's Paste step inside
        // MoveAcross, and the source's removals grouped under Cut together with the emptied
        // category's removal.
        const CKarvelloDoc::EditGroup oneStep(source, tr("Cut"));
        counts = DataPaste::MoveAcross(source, from, entries, document, to, tr("Paste"), tr("Cut"));
        dropEmptied();  // in the source's step
    }
    DataPaste::Tell(m_pane, DataPaste::Outcome::EntriesMoved, counts);
}
