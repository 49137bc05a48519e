#include "model/Library.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>

namespace kvl {

namespace {

// Records in list order, in chunks of a few hundred pointers: the logarithmic
// search of a tree at a fraction of its memory, and no allocation per record.
// Equal names stand in list order, so the first match is the list's first.
template <class Record>
class ChunkedIndex {
public:
    struct Position {
        std::size_t chunk;
        std::size_t slot;
    };

    // The first record whose name is >= `name`, or the end.
    Position LowerBound(const Text& name) const
    {
        const auto chunk = std::partition_point(m_chunks.begin(), m_chunks.end(),
                                                [&name](const Chunk& c) { return c.back()->name < name; });
        if (chunk == m_chunks.end())
            return End();
        const auto slot = std::partition_point(chunk->begin(), chunk->end(),
                                               [&name](const Record* r) { return r->name < name; });
        return {static_cast<std::size_t>(chunk - m_chunks.begin()), static_cast<std::size_t>(slot - chunk->begin())};
    }

    Position End() const { return {m_chunks.size(), 0}; }
    bool AtEnd(Position p) const { return p.chunk == m_chunks.size(); }
    Record* At(Position p) const { return m_chunks[p.chunk][p.slot]; }

    Position Next(Position p) const
    {
        if (++p.slot == m_chunks[p.chunk].size())
            p = {p.chunk + 1, 0};
        return p;
    }

    // These may throw std::bad_alloc, leaving the index to be cleared.
    // Insert puts r in front of the record at p (not the end).
    void Insert(Position p, Record* r)
    {
        Chunk& chunk = m_chunks[p.chunk];
        chunk.insert(chunk.begin() + static_cast<std::ptrdiff_t>(p.slot), r);
        if (chunk.size() == 2 * kChunk) {
            Chunk upper(chunk.begin() + kChunk, chunk.end());
            m_chunks.insert(m_chunks.begin() + static_cast<std::ptrdiff_t>(p.chunk) + 1, std::move(upper));
            m_chunks[p.chunk].resize(kChunk);
        }
    }

    void PushBack(Record* r)
    {
        if (m_chunks.empty() || m_chunks.back().size() >= kChunk) {
            m_chunks.emplace_back();
            m_chunks.back().reserve(kChunk);
        }
        m_chunks.back().push_back(r);
    }

    void Erase(const Record* r)
    {
        Position p = LowerBound(r->name);
        while (At(p) != r)
            p = Next(p);
        Chunk& chunk = m_chunks[p.chunk];
        chunk.erase(chunk.begin() + static_cast<std::ptrdiff_t>(p.slot));
        if (chunk.empty())
            m_chunks.erase(m_chunks.begin() + static_cast<std::ptrdiff_t>(p.chunk));
    }

    void Clear() { std::vector<Chunk>().swap(m_chunks); }

private:
    using Chunk = std::vector<Record*>;
    static constexpr std::size_t kChunk = 256;
    std::vector<Chunk> m_chunks;
};

// The operations of both lists. The chain itself is the list: every operation
// means "walk from the head". While the chain is in order, the index answers
// that walk in logarithmic time; when a category's new name breaks the order,
// the lists walk for real until the order is whole again.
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
            Index([&] { m_index.PushBack(x); });
        } else {
            const auto p = m_index.LowerBound(x->name);
            before = m_index.At(p);
            Index([&] { m_index.Insert(p, x); });
        }
        Link(head, tail, x, before);
    }

    void InsertAll(Record*& head, Record*& tail, const std::vector<Record*>& records)
    {
        std::size_t chained = 0;
        for (const Record* r = head; r; r = r->next)
            ++chained;
        std::vector<Keyed> keyed;
        std::vector<Record*> all;        // the list as it will be
        std::vector<std::size_t> place;  // where each new record goes in `all`
        std::vector<std::size_t> old;    // where the records already there go
        bool room = false;
        try {
            if (m_indexed) {
                keyed.reserve(records.size());
                all.reserve(chained + records.size());
                place.resize(records.size());
                old.reserve(chained);
                room = true;
            }
        } catch (const std::bad_alloc&) {
        }
        if (!room) {
            for (Record* r : records)  // one by one
                InsertSorted(head, tail, r);
            return;
        }
        for (std::size_t i = 0; i < records.size(); ++i)
            keyed.push_back(KeyOf(records[i]->name, i));
        // Ascending names; among equal names the later record first, where
        // InsertSorted would have put it.
        std::sort(keyed.begin(), keyed.end(), [&records](const Keyed& a, const Keyed& b) {
            const int c = Compare(a, *records[a.order], b, *records[b.order]);
            return c != 0 ? c < 0 : a.order > b.order;
        });
        // Each new record goes in front of the first record already there whose
        // name is >= its own.
        Record* before = head;
        Keyed beforeKey = before ? KeyOf(before->name, 0) : Keyed{};
        const auto takeBefore = [&] {
            old.push_back(all.size());
            all.push_back(before);
            before = before->next;
            if (before)
                beforeKey = KeyOf(before->name, 0);
        };
        for (const Keyed& k : keyed) {
            while (before && Compare(beforeKey, *before, k, *records[k.order]) < 0)
                takeBefore();
            place[k.order] = all.size();
            all.push_back(records[k.order]);
        }
        while (before)
            takeBefore();

        // Linked in the order the new records were made, which is mostly their
        // order in memory too.
        const auto link = [&all](std::size_t at) {
            all[at]->prev = at > 0 ? all[at - 1] : nullptr;
            all[at]->next = at + 1 < all.size() ? all[at + 1] : nullptr;
        };
        for (const std::size_t at : place)
            link(at);
        for (const std::size_t at : old)
            link(at);
        head = all.empty() ? nullptr : all.front();
        tail = all.empty() ? nullptr : all.back();
        m_index.Clear();
        Index([&] {
            for (Record* r : all)
                m_index.PushBack(r);
        });
    }

    Record* FindByName(Record* head, const Text& name) const
    {
        if (!m_indexed) {
            for (Record* r = head; r; r = r->next)
                if (r->name == name)
                    return r;
            return nullptr;
        }
        const auto p = m_index.LowerBound(name);
        return !m_index.AtEnd(p) && m_index.At(p)->name == name ? m_index.At(p) : nullptr;
    }

    Record* FindByLocationAndName(Record* head, const Text& location, const Text& name) const
    {
        if (!m_indexed) {
            for (Record* r = head; r; r = r->next)
                if (r->location == location && r->name == name)
                    return r;
            return nullptr;
        }
        for (auto p = m_index.LowerBound(name); !m_index.AtEnd(p) && m_index.At(p)->name == name; p = m_index.Next(p))
            if (m_index.At(p)->location == location)
                return m_index.At(p);
        return nullptr;
    }

    void Remove(Record*& head, Record*& tail, Record* x)
    {
        const bool outOfOrder = m_inversions > 0;
        if (m_indexed) {
            m_index.Erase(x);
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
        m_index.Clear();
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
    // A name's first code units, packed so that comparing the packs compares
    // those units; sorting on them touches the records only on a tie.
    struct Keyed {
        std::array<std::uint64_t, 4> prefix;
        std::size_t order;  // the record's place in the batch
    };

    // Compares two names, looking at the records only when the prefixes tie.
    static int Compare(const Keyed& a, const Record& ra, const Keyed& b, const Record& rb)
    {
        for (std::size_t i = 0; i < a.prefix.size(); ++i)
            if (a.prefix[i] != b.prefix[i])
                return a.prefix[i] < b.prefix[i] ? -1 : 1;
        return ra.name.compare(rb.name);
    }

    static Keyed KeyOf(const Text& name, std::size_t order)
    {
        Keyed k{{}, order};
        const std::size_t n = std::min<std::size_t>(name.size(), 4 * k.prefix.size());
        for (std::size_t i = 0; i < n; ++i)
            k.prefix[i / 4] |= std::uint64_t{name[i]} << (48 - 16 * (i % 4));
        return k;
    }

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

    // Runs a change of the index while it is kept.
    template <class Change>
    void Index(Change change)
    {
        if (!m_indexed)
            return;
        try {
            change();
        } catch (const std::bad_alloc&) {
            // Without room for the index the lists still work, by walking.
            m_index.Clear();
            m_indexed = false;
        }
    }

    // Indexes the chain again if it is in order; otherwise leaves it unindexed.
    void Rebuild(Record* head)
    {
        m_index.Clear();
        m_indexed = m_inversions == 0;
        for (Record* r = head; r && m_indexed; r = r->next)
            Index([&] { m_index.PushBack(r); });
    }

    ChunkedIndex<Record> m_index;
    bool m_indexed = true;         // m_index holds every record of the chain
    std::size_t m_inversions = 0;  // neighbours out of order (only after a rename)
};

} // namespace

struct FileEntryList::Index : NameIndex<FileEntry> {};
struct CategoryList::Index : NameIndex<Category> {};

FileEntryList::FileEntryList() : m_index(new Index) {}

FileEntryList::~FileEntryList() { DeleteAll(); }

void FileEntryList::InsertSorted(FileEntry* entry) { m_index->InsertSorted(head, tail, entry); }

void FileEntryList::InsertAllSorted(const std::vector<FileEntry*>& entries)
{
    m_index->InsertAll(head, tail, entries);
}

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
