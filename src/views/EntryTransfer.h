#pragma once
// Entries and categories on the clipboard or in a drag: what a copy puts there,
// and what a paste or a drop can take from whatever put it there, this program
// or another one.
//
// A copy carries the records in a type of our own, every field exactly, and
// beside it text/uri-list (file:// URLs for files, the address for links) and
// text/plain (a line each: the address or the file's path). From other programs
// a line that is an http, https or ftp address, or one starting "www.", gives a
// hyperlink named after its address; a file:// URL or an absolute path of an
// existing file gives a file entry, as adding files makes it.
#include "doc/EntryFields.h"

#include <QString>

#include <vector>

class QMimeData;

namespace kvl {
struct Category;
struct FileEntry;
}

namespace EntryTransfer {

// Our own types: entries, and a category with its entries.
QString EntriesType();
QString CategoryType();

// New data (the caller owns it) for these entries, or for the category.
QMimeData* EntriesData(const std::vector<const kvl::FileEntry*>& entries);
QMimeData* CategoryData(const kvl::Category& category);

// What can be taken from data: our own records, or entries made from the
// addresses and files it names.
struct Taken {
    std::vector<CategoryFields> categories;
    std::vector<EntryFields> entries;
    int unrecognised = 0;  // lines of text that named neither a file nor an address
};
// Our types come first, then text/uri-list, then text/plain.
Taken Read(const QMimeData* data);

// What the data offers, as far as a paste into a category (entries, or the
// entries of categories) or into a library (categories) goes; found without
// reading more of it than it takes to tell.
struct Offer {
    bool entries = false;
    bool categories = false;
};
Offer OfferOf(const QMimeData* data);

// The entry adding files makes for the file at `path`: its name, and its folder,
// which keeps a separator at its end when the file came `alone`.
EntryFields FileEntryFields(const QString& path, bool alone);

} // namespace EntryTransfer
