/*
 * Builds the drag data for entries and categories, and decides and carries out drops on a
 * library's categories or on its root. A drag started here wraps the clipboard data from
 * EntryTransfer in a DraggedRecords, which also remembers the source document, category and
 * entries. Source later confirms that this category still exists in that document. ActionFor picks
 * the action from the source, the target and the modifier keys. Drop calls ActionFor again, then
 * adds categories, moves entries within or between libraries, or adds entries as a paste does, and
 * reports the counts through DataPaste::Tell.
 */
#include "views/EntryDrops.h"

#include "doc/CKarvelloDoc.h"
#include "model/Library.h"
#include "views/DataPaste.h"
#include "views/EntryTransfer.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

#include <memory>
#include <unordered_set>

namespace {

// Data dragged out of a library of this program: what Copy gives (made for
// other programs only when one asks), and where the records came from, so that
// a drop can move them.
class DraggedRecords : public QMimeData {
public:
    // The unique_ptr takes ownership of `copy`. Formats and data are forwarded to it, so the extra
    // members matter only to drops in this same process, which find them by dynamic_cast.
    DraggedRecords(QMimeData* copy, CKarvelloDoc* document, kvl::Category* category)
        : document(document), category(category), m_copy(copy)
    {
    }

    QStringList formats() const override { return m_copy->formats(); }
    bool hasFormat(const QString& type) const override { return m_copy->hasFormat(type); }

    // The QPointer becomes null once the document object is destroyed, and that is how Source
    // notices a closed library.
    QPointer<CKarvelloDoc> document;
    // A plain pointer that may outlive its category, so it is only compared until Source has found
    // it in the library's list.
    kvl::Category* category;
    // Set only by CategoryDrag. ActionFor then refuses the source library and allows only a copy
    // anywhere else.
    bool wholeCategory = false;
    // The entries handed to EntriesDrag; a category drag leaves this empty.
    std::vector<kvl::FileEntry*> entries;

protected:
    // Every format is answered by the wrapped data, which makes other programs' formats only when
    // they are asked for.
    QVariant retrieveData(const QString& type, QMetaType) const override { return m_copy->data(type); }

private:
    const std::unique_ptr<QMimeData> m_copy;
};

QString Translated(const char* text)
{
    // The context must match the QT_TRANSLATE_NOOP markers in Drop, so that the texts marked there
    // are found in the translations.
    return QCoreApplication::translate("EntryDrops", text);
}

// Where the records of the drag are now, or null: their library closed or their
// category deleted while they were dragged.
const DraggedRecords* Source(const QMimeData* data)
{
    // The cast gives null for data from another program or another instance, and the caller then
    // treats that data as foreign.
    const auto* dragged = dynamic_cast<const DraggedRecords*>(data);
    if (!dragged || !dragged->document)
        return nullptr;
    // Walks the live category list so that the remembered pointer is compared only and is never
    // dereferenced if the category was deleted.
    for (const kvl::Category* category = dragged->document->m_library.categories.head; category;
         category = category->next) {
        if (category == dragged->category)
            return dragged;
    }
    return nullptr;
}

// Library files dropped anywhere in the main window open there.
bool NamesLibraryFile(const QMimeData* data)
{
    if (!data->hasUrls())
        return false;
    // One local file with a .kvl suffix, in any letter case, is enough to leave the whole drop to
    // the main window, whatever else was dropped with it.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()
            && QFileInfo(url.toLocalFile()).suffix().compare(QLatin1String("kvl"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The action wanted, as far as the dragging program allows it. Data of another
// program is never moved: the program would delete what it gave.
Qt::DropAction Allowed(Qt::DropAction wanted, Qt::DropActions possible, bool ours)
{
    // For example, wanting Move with Copy|Move possible gives Move. Our data with only Copy
    // possible falls back to Copy. Foreign data wanting Copy with only Link possible gives Link,
    // which Drop still treats as adding entries.
    if (possible & wanted)
        return wanted;
    if (ours && (possible & Qt::CopyAction))
        return Qt::CopyAction;
    if (!ours && wanted == Qt::CopyAction && (possible & Qt::LinkAction))
        return Qt::LinkAction;
    return Qt::IgnoreAction;
}

// Moves entries of another library's category into `to`: those `to` takes leave
// their category, the others stay.
TransferCounts MoveBetween(const DraggedRecords& dragged, CKarvelloDoc* document, kvl::Category* to)
{
    // Only entries still in the source category are moved. Erasing from the set as they are
    // matched also drops repeats: dragged A, B, A, with B gone from the category, moves A once.
    std::unordered_set<const kvl::FileEntry*> inCategory;
    for (const kvl::FileEntry* entry = dragged.category->entries.head; entry; entry = entry->next)
        inCategory.insert(entry);
    std::vector<kvl::FileEntry*> entries;
    for (kvl::FileEntry* entry : dragged.entries) {
        if (inCategory.erase(entry))
            entries.push_back(entry);
    }
    const QString text = QCoreApplication::translate("LibraryEdits", "Move Entries");
    return DataPaste::MoveAcross(dragged.document, dragged.category, entries, document, to, text, text);
}

} // namespace

namespace EntryDrops {

QMimeData* EntriesDrag(CKarvelloDoc* document, kvl::Category* category,
                       const std::vector<kvl::FileEntry*>& entries)
{
    // The vector is copied to turn the pointers const for EntriesData. The DraggedRecords owns the
    // data that comes back.
    auto* data = new DraggedRecords(
        EntryTransfer::EntriesData(std::vector<const kvl::FileEntry*>(entries.begin(), entries.end())),
        document, category);
    data->entries = entries;
    return data;
}

QMimeData* CategoryDrag(CKarvelloDoc* document, kvl::Category* category)
{
    // The category's name and entries are written at the start of the drag, so later edits to the
    // category are not in the data.
    auto* data = new DraggedRecords(EntryTransfer::CategoryData(*category), document, category);
    data->wholeCategory = true;
    return data;
}

bool HoldsRecords(const QMimeData* data)
{
    // Checks only that a format is present, not its content, so data of another instance counts
    // too.
    return data
        && (data->hasFormat(EntryTransfer::EntriesType()) || data->hasFormat(EntryTransfer::CategoryType()));
}

bool Enter(QDragEnterEvent& event)
{
    const QMimeData* data = event.mimeData();
    // A library file gives an empty Offer, so the event is not accepted and reaches the main
    // window. This asks only whether the data could land somewhere; ActionFor decides place by
    // place.
    const EntryTransfer::Offer offer =
        data && !NamesLibraryFile(data) ? EntryTransfer::OfferOf(data) : EntryTransfer::Offer();
    const bool may = offer.entries || offer.categories;
    event.setAccepted(may);
    return may;
}

void Show(QDragMoveEvent& event, Qt::DropAction action)
{
    if (action == Qt::IgnoreAction) {
        event.ignore();
        return;
    }
    event.setDropAction(action);
    event.accept();
}

Qt::DropAction ActionFor(const QDropEvent& event, CKarvelloDoc* document, kvl::Category* target)
{
    const QMimeData* data = event.mimeData();
    if (!document || !data || NamesLibraryFile(data))
        return Qt::IgnoreAction;
    // Records dragged from a category of this process that still exists.
    if (const DraggedRecords* dragged = Source(data)) {
        const bool sameLibrary = dragged->document == document;
        if (dragged->wholeCategory)
            return sameLibrary ? Qt::IgnoreAction : Allowed(Qt::CopyAction, event.possibleActions(), true);
        // Entries have no place on the root, or in the category they came from.
        if (!target || target == dragged->category)
            return Qt::IgnoreAction;
        const Qt::KeyboardModifiers keys = event.modifiers();
        // Within one library entries move unless Ctrl is held; to another library they copy unless
        // Shift is held. For example, Ctrl within one library gives Copy.
        const bool move = sameLibrary ? !(keys & Qt::ControlModifier) : bool(keys & Qt::ShiftModifier);
        return Allowed(move ? Qt::MoveAction : Qt::CopyAction, event.possibleActions(), true);
    }
    // Foreign data, our data from another instance, or records whose source is gone: a category
    // needs entries on offer, the root needs categories.
    const EntryTransfer::Offer offer = EntryTransfer::OfferOf(data);
    if (target ? !offer.entries : !offer.categories)
        return Qt::IgnoreAction;
    // HoldsRecords lets our records from another instance fall back to a copy, while another
    // program's data is never moved.
    return Allowed(Qt::CopyAction, event.possibleActions(), HoldsRecords(data));
}

void Drop(QDropEvent& event, CKarvelloDoc* document, kvl::Category* target, QWidget* view)
{
    // The action is worked out again exactly as the pointer showed it, so the drop does only what
    // was shown.
    const Qt::DropAction action = ActionFor(event, document, target);
    if (action == Qt::IgnoreAction) {
        event.ignore();
        return;
    }
    event.setDropAction(action);
    event.accept();
    const QMimeData* data = event.mimeData();
    const DraggedRecords* dragged = Source(data);
    // The root accepts only data that offers categories, so Read yields categories here.
    if (!target) {
        const TransferCounts counts =
            document->AddCategories(EntryTransfer::Read(data).categories,
                                    Translated(QT_TRANSLATE_NOOP("EntryDrops", "Copy Category")));
        DataPaste::Tell(view, DataPaste::Outcome::CategoriesAdded, counts);
    } else if (dragged && action == Qt::MoveAction) {
        const TransferCounts counts = dragged->document == document
            ? document->MoveEntries(dragged->category, dragged->entries, target)
            : MoveBetween(*dragged, document, target);
        DataPaste::Tell(view, DataPaste::Outcome::EntriesMoved, counts);
    } else {
        // Copies of this process's records are called "Copy Entries"; anything else, including
        // records from another instance, is "Add Entries".
        const char* text = dragged ? QT_TRANSLATE_NOOP("EntryDrops", "Copy Entries")
                                   : QT_TRANSLATE_NOOP("EntryDrops", "Add Entries");
        DataPaste::Tell(view, DataPaste::Outcome::EntriesAdded,
                        DataPaste::IntoCategory(document, target, data, Translated(text)));
    }
}

} // namespace EntryDrops
