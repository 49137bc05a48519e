/*
 * Provides helpers shared by paste and drop. IntoCategory flattens every entry the data carries
 * into a single target category. MoveAcross adds entries to another library and removes from the
 * source only those the target accepted. Tell and Say report the outcome in the status bar of the
 * owning main window.
 */
#include "views/DataPaste.h"

#include "doc/CKarvelloDoc.h"
#include "views/EntryTransfer.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QStatusBar>

#include <algorithm>
#include <iterator>

namespace DataPaste {

TransferCounts IntoCategory(CKarvelloDoc* document, kvl::Category* category, const QMimeData* data,
                            const QString& text)
{
    EntryTransfer::Taken taken = EntryTransfer::Read(data);
    // Categories in the data are flattened: their entries are appended after the loose ones and
    // the categories themselves are dropped, since the target is one category.
    for (CategoryFields& fields : taken.categories)
        std::move(fields.entries.begin(), fields.entries.end(), std::back_inserter(taken.entries));
    TransferCounts counts = document->AddEntries(category, taken.entries, text);
    // AddEntries never sees the lines Read could not parse, so that count is carried over here.
    counts.unrecognised = taken.unrecognised;
    return counts;
}

TransferCounts MoveAcross(CKarvelloDoc* source, kvl::Category* from, const std::vector<kvl::FileEntry*>& entries,
                          CKarvelloDoc* target, kvl::Category* to, const QString& added, const QString& removed)
{
    std::vector<EntryFields> fields;
    fields.reserve(entries.size());
    for (const kvl::FileEntry* entry : entries)
        fields.push_back(EntryFields::Of(*entry));
    std::vector<bool> taken;
    // `taken` gets one flag per field, index-aligned with `entries`. The source loses only what
    // the target accepted; entries skipped there stay in `from`.
    const TransferCounts counts = target->AddEntries(to, fields, added, &taken);
    std::vector<kvl::FileEntry*> leaving;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (taken[i])
            leaving.push_back(entries[i]);
    }
    source->RemoveEntries(from, leaving, removed);
    return counts;
}

void Say(QWidget* widget, const QString& text)
{
    // Nothing is shown when the widget is null or its top-level window is not a main window.
    if (auto* window = qobject_cast<QMainWindow*>(widget ? widget->window() : nullptr))
        window->statusBar()->showMessage(text);
}

void Tell(QWidget* widget, Outcome outcome, const TransferCounts& counts)
{
    QStringList note;
    switch (outcome) {
    case Outcome::EntriesAdded:
        // The count replaces %n and selects the translated singular or plural form.
        note << QCoreApplication::translate("DataPaste", "%n entry(s) added.", nullptr, counts.added);
        break;
    case Outcome::EntriesMoved:
        note << QCoreApplication::translate("DataPaste", "%n entry(s) moved.", nullptr, counts.added);
        break;
    case Outcome::CategoriesAdded:
        note << QCoreApplication::translate("DataPaste", "%n category(s) added.", nullptr, counts.added);
        break;
    case Outcome::CategoriesMoved:
        note << QCoreApplication::translate("DataPaste", "%n category(s) moved.", nullptr, counts.added);
        break;
    }
    // Skipped and unrecognised counts appear only when non-zero; for example, 3 added and 1
    // skipped give two sentences joined by a space.
    if (counts.skipped)
        note << QCoreApplication::translate("DataPaste", "%n skipped: already in the category.", nullptr,
                                            counts.skipped);
    if (counts.unrecognised) {
        note << QCoreApplication::translate("DataPaste",
                                            "%n line(s) not recognised: neither a file nor a web address.",
                                            nullptr, counts.unrecognised);
    }
    Say(widget, note.join(QLatin1Char(' ')));
}

} // namespace DataPaste
