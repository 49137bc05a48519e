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
#include "model/LibraryMemory.h"
#include "model/PageMemory.h"
#include "model/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace kvl {

// A name's first code units behind the beginning every name of a batch
// shares, packed so that comparing packs compares those units: sorting a
// batch on them reads the names themselves only on a tie.
struct NameKey {
    std::array<std::uint32_t, 4> prefix;  // two code units each
    std::uint32_t order;                  // the record's place in its batch
};

// Records to be linked into a list at once, made one after the other (as the
// reader makes them) and pointed to by nothing else yet. Each record's key is
// taken as it comes in, while its name is fresh in memory.
template <class Record>
class RecordBatch {
public:
    // Takes the record along (throws std::bad_alloc, leaving it out).
    void Add(Record* record);
    bool empty() const noexcept { return m_records.empty(); }
    void clear() noexcept;

    const PageVector<Record*>& Records() const noexcept { return m_records; }
    // The keys in the order the records came, or none where there was no room.
    PageVector<NameKey>& Keys() noexcept { return m_keys; }
    // The number of code units every name begins with.
    std::size_t Shared() const noexcept { return m_shared; }

private:
    void Reskip(std::size_t shared);
    void DropKeys() noexcept;

    PageVector<Record*> m_records;
    PageVector<NameKey> m_keys;
    std::u16string_view m_first;  // the first record's name
    std::size_t m_shared = 0;
    bool m_keyed = true;
};

// A record taken out of its list whole, and the record it followed there (null:
// it came first). It owns the record until the record goes back to its list.
template <class Record>
class Detached {
public:
    Detached() noexcept = default;
    Detached(Record* record, Record* after) noexcept : m_record(record), m_after(after) {}
    ~Detached();
    Detached(const Detached&) = delete;
    Detached& operator=(const Detached&) = delete;
    Detached(Detached&& other) noexcept { swap(other); }
    Detached& operator=(Detached&& other) noexcept
    {
        Detached(std::move(other)).swap(*this);
        return *this;
    }
    void swap(Detached& other) noexcept
    {
        std::swap(m_record, other.m_record);
        std::swap(m_after, other.m_after);
    }

    Record* get() const noexcept { return m_record; }
    Record* After() const noexcept { return m_after; }
    // Hands the record over; this holds nothing afterwards.
    Record* release() noexcept
    {
        m_after = nullptr;
        return std::exchange(m_record, nullptr);
    }

private:
    Record* m_record = nullptr;
    Record* m_after = nullptr;
};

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
    // The same for the entries of a batch, which is left empty: they trade places
    // among their records, so that walks of the list run through memory front to back.
    void InsertAllSortedInMemoryOrder(RecordBatch<FileEntry>& entries);
    // First entry from the head with equal location and name, or null.
    FileEntry* FindByLocationAndName(std::u16string_view location, std::u16string_view name) const;
    void RemoveByLocationAndName(std::u16string_view location, std::u16string_view name);
    // Unlinks and destroys an entry of this list.
    void Remove(FileEntry* entry);
    // Takes an entry of the list out without destroying it.
    Detached<FileEntry> Detach(FileEntry* entry);
    // Puts it back where it stood; the list must be as it was when it was taken out.
    FileEntry* Reattach(Detached<FileEntry> entry);
    void DeleteAll();
    // The number of entries, without a walk.
    std::size_t Count() const noexcept { return m_count; }

private:
    struct Index;
    Index& TheIndex();
    void InsertAll(RecordBatch<FileEntry>& entries, bool arrange);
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
    void InsertAllSortedInMemoryOrder(RecordBatch<Category>& categories);
    // First category from the head with an equal name, or null.
    Category* FindByName(std::u16string_view name) const;
    void RemoveByName(std::u16string_view name);
    // Unlinks and destroys a category of this list.
    void Remove(Category* category);
    // As in FileEntryList.
    Detached<Category> Detach(Category* category);
    Category* Reattach(Detached<Category> category);
    void DeleteAll();
    void swap(CategoryList& other) noexcept;
    // The number of categories, without a walk.
    std::size_t Count() const noexcept { return m_count; }

    // Gives a category a new name in place, without moving it. The list may be
    // out of order afterwards; it keeps the walk-from-head rules all the same.
    void Rename(Category* category, std::u16string_view newName);
    // Gives a category a new name and links it in again where InsertSorted would
    // put it; the record stays where it is in memory.
    void RenameSorted(Category* category, std::u16string_view newName);

private:
    struct Index;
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
