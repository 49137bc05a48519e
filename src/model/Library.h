#pragma once
// The in-memory library: categories and entries in sorted doubly linked lists.
// Records never move once inserted (views keep plain pointers into them).
// The lists keep an index by name: an entry's name must not change while it is
// in a list, and a category is given a new name only through CategoryList::Rename.
#include "Text.h"

#include <memory>
#include <vector>

namespace kvl {

struct FileEntry {
    Text name;
    Text location;
    Text artist;
    Text description;
    FileEntry* prev = nullptr;
    FileEntry* next = nullptr;
    bool isUrl = false;
};

class FileEntryList {
public:
    FileEntryList();
    ~FileEntryList();
    FileEntryList(const FileEntryList&) = delete;
    FileEntryList& operator=(const FileEntryList&) = delete;

    // Walking from head along next gives the list order. Read-only for callers.
    FileEntry* head = nullptr;
    FileEntry* tail = nullptr;

    // Takes ownership; goes in front of the first entry whose name is >= its own.
    void InsertSorted(FileEntry* entry);
    // Takes ownership of all; the list ends exactly as if each had been given to
    // InsertSorted in turn, at the cost of one sort instead of a search each.
    void InsertAllSorted(const std::vector<FileEntry*>& entries);
    // First entry from the head with equal location and name, or null.
    FileEntry* FindByLocationAndName(const Text& location, const Text& name) const;
    void RemoveByLocationAndName(const Text& location, const Text& name);
    void DeleteAll();

private:
    struct Index;
    std::unique_ptr<Index> m_index;
};

struct Category {
    Text name;
    FileEntryList entries;
    Category* prev = nullptr;
    Category* next = nullptr;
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
    // First category from the head with an equal name, or null.
    Category* FindByName(const Text& name) const;
    void RemoveByName(const Text& name);
    void DeleteAll();

    // Gives a category a new name in place, without moving it. The list may be
    // out of order afterwards; it keeps the walk-from-head rules all the same.
    void Rename(Category* category, const Text& newName);

private:
    struct Index;
    std::unique_ptr<Index> m_index;
};

struct Library {
    CategoryList categories;
    Text name;
    bool isNew = true;

    // Destroys every category and entry, empties the name, sets isNew.
    void Clear();
};

} // namespace kvl
