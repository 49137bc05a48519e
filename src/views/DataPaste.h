#pragma once
// What a paste or a drop brings into a library: the entries of any data added to
// a category, and the status bar's word on what came of it.
#include "doc/EntryFields.h"

#include <vector>

class CKarvelloDoc;
class QMimeData;
class QString;
class QWidget;

namespace kvl {
struct Category;
struct FileEntry;
}

namespace DataPaste {

// Adds the data's entries, those of its categories included, to `category` as the
// step `text`; counts its lines that were neither a file nor an address too.
TransferCounts IntoCategory(CKarvelloDoc* document, kvl::Category* category, const QMimeData* data,
                            const QString& text);

// Moves `entries` of `from` in `source` into `to` of another library: those `to`
// takes leave `from`, the others stay. A step in each library: `added` in the
// target's, `removed` in the source's.
TransferCounts MoveAcross(CKarvelloDoc* source, kvl::Category* from, const std::vector<kvl::FileEntry*>& entries,
                          CKarvelloDoc* target, kvl::Category* to, const QString& added, const QString& removed);

enum class Outcome { EntriesAdded, EntriesMoved, CategoriesAdded, CategoriesMoved };
// Says in the status bar of `widget`'s main window what came of it.
void Tell(QWidget* widget, Outcome outcome, const TransferCounts& counts);
// Shows `text` in the status bar of `widget`'s main window.
void Say(QWidget* widget, const QString& text);

} // namespace DataPaste
