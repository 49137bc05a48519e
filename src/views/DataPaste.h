#pragma once
// What a paste or a drop brings into a library: the entries of any data added to
// a category, and the status bar's word on what came of it.
#include "doc/EntryFields.h"

class CKarvelloDoc;
class QMimeData;
class QString;
class QWidget;

namespace kvl {
struct Category;
}

namespace DataPaste {

// Adds the data's entries, those of its categories included, to `category` as the
// step `text`; counts its lines that were neither a file nor an address too.
TransferCounts IntoCategory(CKarvelloDoc* document, kvl::Category* category, const QMimeData* data,
                            const QString& text);

enum class Outcome { EntriesAdded, EntriesMoved, CategoriesAdded, CategoriesMoved };
// Says in the status bar of `widget`'s main window what came of it.
void Tell(QWidget* widget, Outcome outcome, const TransferCounts& counts);
// Shows `text` in the status bar of `widget`'s main window.
void Say(QWidget* widget, const QString& text);

} // namespace DataPaste
