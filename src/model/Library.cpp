#include "model/Library.h"

#include <new>
#include <set>

namespace kvl {

namespace {

template <class Record>
struct ByName {
    using is_transparent = void;
    bool operator()(const Record* a, const Record* b) const { return a->name < b->name; }
    bool operator()(const Record* a, const Text& b) const { return a->name < b; }
    bool operator()(const Text& a, const Record* b) const { return a < b->name; }
};

// The operations of both lists. The chain itself is the list: every operation
// means "walk from the head". While the chain is in order, a search tree over
// the same records (equal names in list order) answers that walk in log time;
// when a category's new name breaks the order, the lists walk for real until
// the order is whole again.
template <class Record>
class NameIndex {
public:
    void InsertSorted(Record*& head, Record*& tail, Record* x)
    {
        Record* before = nullptr;  // the first record whose name is >= x's
        if (!m_indexed) {
            before = head;
            while (before && before->name < x->name)
                before = before->next;
        } else if (!tail || tail->name < x->name) {
            IndexInsert(m_byName.end(), x);
        } else {
            const auto it = m_byName.lower_bound(x->name);
            before = *it;
            IndexInsert(it, x);
        }
        Link(head, tail, x, before);
    }

    Record* FindByName(Record* head, const Text& name) const
    {
        if (!m_indexed) {
            for (Record* r = head; r; r = r->next)
                if (r->name == name)
                    return r;
            return nullptr;
        }
        const auto it = m_byName.lower_bound(name);
        return it != m_byName.end() && (*it)->name == name ? *it : nullptr;
    }

    Record* FindByLocationAndName(Record* head, const Text& location, const Text& name) const
    {
        if (!m_indexed) {
            for (Record* r = head; r; r = r->next)
                if (r->location == location && r->name == name)
                    return r;
            return nullptr;
        }
        for (auto it = m_byName.lower_bound(name); it != m_byName.end() && (*it)->name == name; ++it)
            if ((*it)->location == location)
                return *it;
        return nullptr;
    }

    void Remove(Record*& head, Record*& tail, Record* x)
    {
        const bool outOfOrder = m_inversions > 0;
        if (m_indexed) {
            IndexErase(x);
        } else {
            m_inversions -= InversionsAround(x);
            if (x->prev && x->next && x->next->name < x->prev->name)
                ++m_inversions;
        }
        if (head == tail) {
            head = tail = nullptr;
        } else if (x == head) {
            head = x->next;
            head->prev = nullptr;
        } else if (x == tail) {
            tail = x->prev;
            tail->next = nullptr;
        } else {
            x->prev->next = x->next;
            x->next->prev = x->prev;
        }
        delete x;
        if (outOfOrder && m_inversions == 0)
            Rebuild(head);
    }

    void DeleteAll(Record*& head, Record*& tail)
    {
        while (head) {
            Record* x = head;
            head = head->next;
            delete x;
        }
        tail = nullptr;
        m_byName.clear();
        m_indexed = true;
        m_inversions = 0;
    }

    void Rename(Record* head, Record* x, const Text& newName)
    {
        Text name = newName;  // may throw: nothing has changed yet
        m_inversions -= InversionsAround(x);
        x->name.swap(name);
        m_inversions += InversionsAround(x);
        Rebuild(head);
    }

private:
    static void Link(Record*& head, Record*& tail, Record* x, Record* before)
    {
        if (!head) {
            head = tail = x;
        } else if (!before) {
            x->prev = tail;
            tail->next = x;
            tail = x;
        } else {
            x->next = before;
            x->prev = before->prev;
            if (before == head)
                head = x;
            else
                before->prev->next = x;
            before->prev = x;
        }
    }

    // Neighbouring pairs around x whose names are out of order.
    static std::size_t InversionsAround(const Record* x)
    {
        return (x->prev && x->name < x->prev->name) + (x->next && x->next->name < x->name);
    }

    void IndexInsert(typename std::multiset<Record*, ByName<Record>>::const_iterator hint, Record* x)
    {
        try {
            m_byName.insert(hint, x);
        } catch (const std::bad_alloc&) {
            // Without room for the index the lists still work, by walking.
            m_byName.clear();
            m_indexed = false;
        }
    }

    void IndexErase(const Record* x)
    {
        auto it = m_byName.lower_bound(x->name);
        while (*it != x)
            ++it;
        m_byName.erase(it);
    }

    // Indexes the chain again if it is in order; otherwise leaves it unindexed.
    void Rebuild(Record* head)
    {
        m_byName.clear();
        m_indexed = m_inversions == 0;
        for (Record* r = head; r && m_indexed; r = r->next)
            IndexInsert(m_byName.end(), r);
    }

    std::multiset<Record*, ByName<Record>> m_byName;
    bool m_indexed = true;         // m_byName holds every record of the chain
    std::size_t m_inversions = 0;  // neighbours out of order (only after a rename)
};

} // namespace

struct FileEntryList::Index : NameIndex<FileEntry> {};
struct CategoryList::Index : NameIndex<Category> {};

FileEntryList::FileEntryList() : m_index(new Index) {}

FileEntryList::~FileEntryList() { DeleteAll(); }

void FileEntryList::InsertSorted(FileEntry* entry) { m_index->InsertSorted(head, tail, entry); }

FileEntry* FileEntryList::FindByLocationAndName(const Text& location, const Text& name) const
{
    return m_index->FindByLocationAndName(head, location, name);
}

void FileEntryList::RemoveByLocationAndName(const Text& location, const Text& name)
{
    if (FileEntry* entry = FindByLocationAndName(location, name))
        m_index->Remove(head, tail, entry);
}

void FileEntryList::DeleteAll() { m_index->DeleteAll(head, tail); }

CategoryList::CategoryList() : m_index(new Index) {}

CategoryList::~CategoryList() { DeleteAll(); }

void CategoryList::InsertSorted(Category* category) { m_index->InsertSorted(head, tail, category); }

Category* CategoryList::FindByName(const Text& name) const { return m_index->FindByName(head, name); }

void CategoryList::RemoveByName(const Text& name)
{
    if (Category* category = FindByName(name))
        m_index->Remove(head, tail, category);
}

void CategoryList::DeleteAll() { m_index->DeleteAll(head, tail); }

void CategoryList::Rename(Category* category, const Text& newName)
{
    m_index->Rename(head, category, newName);
}

void Library::Clear()
{
    categories.DeleteAll();
    name.clear();
    isNew = true;
}

} // namespace kvl
