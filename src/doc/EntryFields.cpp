/*
 * Copies an entry's or a category's fields out into plain values and makes a new record from such
 * values, so a paste builds fresh records whichever library the originals lived in.
 */
#include "doc/EntryFields.h"

#include "model/Library.h"

EntryFields EntryFields::Of(const kvl::FileEntry& entry)
{
    return {entry.name, entry.location, entry.artist, entry.description, entry.isUrl};
}

std::unique_ptr<kvl::FileEntry> EntryFields::Made() const
{
    auto entry = std::make_unique<kvl::FileEntry>();
    entry->name = name;
    entry->location = location;
    entry->artist = artist;
    entry->description = description;
    entry->isUrl = isUrl;
    return entry;
}

CategoryFields CategoryFields::Of(const kvl::Category& category)
{
    CategoryFields fields{category.name, {}};
    fields.entries.reserve(category.entries.Count());
    // Walks the list from head to tail, so the values keep list order.
    for (const kvl::FileEntry* entry = category.entries.head; entry; entry = entry->next)
        fields.entries.push_back(EntryFields::Of(*entry));
    return fields;
}
