#pragma once
// The in-memory library: categories and entries in sorted doubly linked lists.
// Records never move once inserted (views keep plain pointers into them).
// The lists keep an index by name: an entry's name must not change while it is
// in a list, and a category is given a new name only through CategoryList::Rename.
//
// Records made with new and handed to a list are owned by the list. The reader
// makes its records, and their texts, in the library's own memory instead
// (LibraryMemory): they belong to their lists all the same, and that memory is
// given back when the library is emptied.
#include "LibraryMemory.h"
#include "Text.h"

#include <memory>
#include <vector>

namespace kvl {

struct FileEntry {
    StoredText name;
    StoredText location;
    StoredText artist;
    StoredText description;
    FileEntry* prev = nullptr;
    FileEntry* next = nullptr;
    bool isUrl = false;
    Placement placement;
};

class FileEntryList {
public:
    FileEntryList() noexcept;
    ~FileEntryList();
    FileEntryList(const FileEntryList&) = delete;
    FileEntryList& operator=(const FileEntryList&) = delete;
    // The entries go along; the list moved from is empty.
    FileEntryList(FileEntryList&& other) noexcept;
    FileEntryList& operator=(FileEntryList&& other) noexcept;
    void swap(FileEntryList& other) noexcept;

    // Walking from head along next gives the list order. Read-only for callers.
    FileEntry* head = nullptr;
    FileEntry* tail = nullptr;

    // Takes ownership; goes in front of the first entry whose name is >= its own.
    void InsertSorted(FileEntry* entry);
    // Takes ownership of all; the list ends exactly as if each had been given to
    // InsertSorted in turn, at the cost of one sort instead of a search each.
    void InsertAllSorted(const std::vector<FileEntry*>& entries);
    // The same for entries made one after the other (as the reader makes them) that nothing
    // else points to yet: they trade places among their records, so that walks
    // of the list run through memory front to back.
    void InsertAllSortedInMemoryOrder(const std::vector<FileEntry*>& entries);
    // First entry from the head with equal location and name, or null.
    FileEntry* FindByLocationAndName(std::u16string_view location, std::u16string_view name) const;
    void RemoveByLocationAndName(std::u16string_view location, std::u16string_view name);
    void DeleteAll();
    // The number of entries, without a walk.
    std::size_t Count() const noexcept { return m_count; }

private:
    struct Index;
    Index& TheIndex();
    void InsertAll(const std::vector<FileEntry*>& entries, bool arrange);
    std::unique_ptr<Index> m_index;  // made with the first entry
    std::size_t m_count = 0;
};

struct Category {
    StoredText name;
    FileEntryList entries;
    Category* prev = nullptr;
    Category* next = nullptr;
    Placement placement;
};

class CategoryList {
public:
    CategoryList();
    ~CategoryList();
    CategoryList(const CategoryList&) = delete;
    CategoryList& operator=(const CategoryList&) = delete;

    Category* head = nullptr;
    Category* tail = nullptr;

    void InsertSorted(Category* category);
    // As in FileEntryList.
    void InsertAllSortedInMemoryOrder(const std::vector<Category*>& categories);
    // First category from the head with an equal name, or null.
    Category* FindByName(std::u16string_view name) const;
    void RemoveByName(std::u16string_view name);
    void DeleteAll();
    void swap(CategoryList& other) noexcept;
    // The number of categories, without a walk.
    std::size_t Count() const noexcept { return m_count; }

    // Gives a category a new name in place, without moving it. The list may be
    // out of order afterwards; it keeps the walk-from-head rules all the same.
    void Rename(Category* category, std::u16string_view newName);

private:
    struct Index;
    void InsertAll(const std::vector<Category*>& categories, bool arrange);
    std::unique_ptr<Index> m_index;
    std::size_t m_count = 0;
};

struct Library {
    // Declared first, so that it outlives the records made in it.
    LibraryMemory memory;
    CategoryList categories;
    Text name;
    bool isNew = true;

    // Destroys every category and entry, gives back the library's memory,
    // empties the name, sets isNew.
    void Clear();
    // Two libraries trade everything, records and memory alike (one read
    // elsewhere takes the place of this one); no record moves.
    void swap(Library& other) noexcept;
};

} // namespace kvl
