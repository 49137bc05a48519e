#pragma once
// Drags of entries and categories, and what a drop on a library's category (or
// on its root) does with whatever was dragged there. Entries dragged to another
// category of their library move (Ctrl copies them); to another library they are
// copied (Shift moves them). A category dropped on another library's root is
// copied there with its entries. Addresses and files from other programs are
// added as a paste adds them. Files that are libraries are left to the main
// window, which opens them.
#include <Qt>

#include <vector>

class CKarvelloDoc;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QWidget;

namespace kvl {
struct Category;
struct FileEntry;
} // namespace kvl

namespace EntryDrops {

// The data of a drag of these entries of `category` (the caller owns it): what
// Copy puts on the clipboard, and which library they come from.
QMimeData* EntriesDrag(CKarvelloDoc* document, kvl::Category* category,
                       const std::vector<kvl::FileEntry*>& entries);
// The same for a category with its entries.
QMimeData* CategoryDrag(CKarvelloDoc* document, kvl::Category* category);

// Entries or categories of this program, from a drag or another instance.
bool HoldsRecords(const QMimeData* data);

// Answers a drag entering a view: accepted when its data may be dropped on some
// category or root of a library (library files never are), so that where it may
// go is told place by place as the pointer moves; else left to the main window.
bool Enter(QDragEnterEvent& event);
// Answers a drag moving over a view: the pointer shows `action`.
void Show(QDragMoveEvent& event, Qt::DropAction action);

// What dropping the event's data on `target` of `document` would do (null: on the
// library's root), as the pointer shows it; Qt::IgnoreAction where nothing would.
Qt::DropAction ActionFor(const QDropEvent& event, CKarvelloDoc* document, kvl::Category* target);

// Carries the drop out (or ignores it) and says in the status bar of `view`'s
// window what came of it.
void Drop(QDropEvent& event, CKarvelloDoc* document, kvl::Category* target, QWidget* view);

} // namespace EntryDrops
