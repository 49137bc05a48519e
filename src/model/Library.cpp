#include "model/Library.h"

#include "model/PageMemory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <new>
#include <tuple>
#include <utility>

namespace kvl {

namespace {

using Name = std::u16string_view;

// Places in a batch are narrow: sorting moves the keys about several times.
constexpr std::size_t kMostOrders = std::numeric_limits<std::uint32_t>::max();
// The code units a key holds.
constexpr std::size_t kKeyUnits = 2 * std::tuple_size<decltype(NameKey::prefix)>::value;

char16_t UnitOf(const NameKey& key, std::size_t i)
{
    return static_cast<char16_t>(key.prefix[i / 2] >> (16 - 16 * (i % 2)));
}

void SetUnit(NameKey& key, std::size_t i, char16_t unit)
{
    key.prefix[i / 2] |= std::uint32_t{unit} << (16 - 16 * (i % 2));
}

// The key of `name` in a batch whose names all begin with the same `skip` units.
NameKey KeyOf(Name name, std::size_t skip, std::size_t order)
{
    NameKey key{{}, static_cast<std::uint32_t>(order)};
    name.remove_prefix(skip);
    const std::size_t n = std::min(name.size(), kKeyUnits);
    for (std::size_t i = 0; i < n; ++i)
        SetUnit(key, i, name[i]);
    return key;
}

// Two records trade what they hold; each stays where it is in memory, made
// as it was made. Cheaper than std::swap's three moves.
void TradeContents(FileEntry& a, FileEntry& b) noexcept
{
    a.name.swap(b.name);
    a.location.swap(b.location);
    a.artist.swap(b.artist);
    a.description.swap(b.description);
    std::swap(a.prev, b.prev);
    std::swap(a.next, b.next);
    std::swap(a.isUrl, b.isUrl);
}

void TradeContents(Category& a, Category& b) noexcept
{
    a.name.swap(b.name);
    a.entries.swap(b.entries);
    std::swap(a.prev, b.prev);
    std::swap(a.next, b.next);
}

// Records made in a library's memory are only destroyed here; their memory
// goes with the library's.
template <class Record>
void Dispose(Record* record) noexcept
{
    if (record->placement.InLibraryMemory())
        record->~Record();
    else
        delete record;
}

void Prefetch(const void* address)
{
#if defined(__GNUC__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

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
    Position LowerBound(Name name) const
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

    Position Find(const Record* r) const
    {
        Position p = LowerBound(r->name);
        while (At(p) != r)
            p = Next(p);
        return p;
    }

    void Erase(const Record* r)
    {
        const Position p = Find(r);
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

    // With `arrange`, the new records (pointed to by nothing else) trade
    // places among themselves, so that list order is their order in memory.
    void InsertAll(Record*& head, Record*& tail, RecordBatch<Record>& batch, bool arrange)
    {
        const PageVector<Record*>& records = batch.Records();
        PageVector<NameKey>& keyed = batch.Keys();
        if (records.empty())
            return;
        if (!m_indexed || keyed.size() != records.size()) {
            for (Record* r : records)  // one by one
                InsertSorted(head, tail, r);
            return;
        }
        const std::size_t shared = batch.Shared();
        Sort(keyed, records);
        if (arrange)
            Arrange(records, keyed);

        // Each new record goes in front of the first record already there whose
        // name is >= its own; the chain is linked in list order as it is merged.
        Record* before = head;
        Record* last = nullptr;
        const auto append = [&](Record* r) {
            r->prev = last;
            (last ? last->next : head) = r;
            last = r;
        };
        // A record already there that lacks the batch's shared beginning stands
        // on the same side of every new one; one that has it compares by key,
        // so that the new records' texts are read on ties only.
        const Name beginning = Name(records.front()->name).substr(0, shared);
        NameKey beforeKey{};
        int side = 0;  // below or above every new record, or 0: by key
        const auto look = [&] {
            const Name name = before->name;
            side = name.compare(0, shared, beginning) == 0 ? 0 : name < beginning ? -1 : 1;
            if (side == 0)
                beforeKey = KeyOf(name, shared, 0);
        };
        if (before)
            look();
        for (const NameKey& k : keyed) {
            Record* r = records[k.order];
            while (before && (side < 0 || (side == 0 && Compare(beforeKey, *before, k, *r) < 0))) {
                Record* next = before->next;
                append(before);
                before = next;
                if (before)
                    look();
            }
            append(r);
        }
        for (; before; before = before->next)
            append(before);
        if (last)
            last->next = nullptr;
        tail = last;
        m_index.Clear();
        Index([&] {
            for (Record* r = head; r; r = r->next)
                m_index.PushBack(r);
        });
    }

    Record* FindByName(Record* head, Name name) const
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

    Record* FindByLocationAndName(Record* head, Name location, Name name) const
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
        Unlink(head, tail, x);
        Dispose(x);
    }

    // Takes x out of the chain and gives it a new name, then links it in again
    // as InsertSorted does.
    void Relink(Record*& head, Record*& tail, Record* x, Name newName)
    {
        StoredText name(newName);  // may throw: nothing has changed yet
        Unlink(head, tail, x);
        x->name.swap(name);
        x->prev = x->next = nullptr;
        InsertSorted(head, tail, x);
    }

    // Takes x out of the chain; x keeps its own links.
    void Unlink(Record*& head, Record*& tail, Record* x)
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
        if (outOfOrder && m_inversions == 0)
            Rebuild(head);
    }

    Detached<Record> Detach(Record*& head, Record*& tail, Record* x)
    {
        Record* after = x->prev;
        Unlink(head, tail, x);
        return Detached<Record>(x, after);
    }

    // Links the record back in behind the one it followed, where Detach took it from.
    Record* Reattach(Record*& head, Record*& tail, Detached<Record> detached)
    {
        Record* after = detached.After();
        Record* x = detached.release();
        Record* before = after ? after->next : head;
        if (m_indexed)
            Index([&] { before ? m_index.Insert(m_index.Find(before), x) : m_index.PushBack(x); });
        if (after && before && before->name < after->name)
            --m_inversions;
        x->prev = x->next = nullptr;
        Link(head, tail, x, before);
        m_inversions += InversionsAround(x);
        // A name put out of order by a rename comes back out of order.
        if (m_indexed && m_inversions > 0)
            Rebuild(head);
        return x;
    }

    void DeleteAll(Record*& head, Record*& tail)
    {
        while (head) {
            Record* x = head;
            head = head->next;
            Dispose(x);
        }
        tail = nullptr;
        m_index.Clear();
        m_indexed = true;
        m_inversions = 0;
    }

    void Rename(Record* head, Record* x, Name newName)
    {
        StoredText name(newName);  // may throw: nothing has changed yet
        m_inversions -= InversionsAround(x);
        x->name.swap(name);
        m_inversions += InversionsAround(x);
        Rebuild(head);
    }

private:
    using Order = std::uint32_t;

    // Compares two names of a batch, looking at the records only when the packs tie.
    static int Compare(const NameKey& a, const Record& ra, const NameKey& b, const Record& rb)
    {
        for (std::size_t i = 0; i < a.prefix.size(); ++i)
            if (a.prefix[i] != b.prefix[i])
                return a.prefix[i] < b.prefix[i] ? -1 : 1;
        return ra.name.compare(rb.name);
    }

    // Ascending names; among equal names the later record first.
    static void Sort(PageVector<NameKey>& keyed, const PageVector<Record*>& records)
    {
        const auto before = [&records](const NameKey& a, const NameKey& b) {
            const int c = Compare(a, *records[a.order], b, *records[b.order]);
            return c != 0 ? c < 0 : a.order > b.order;
        };
        if (!SortPacks(keyed)) {
            std::sort(keyed.begin(), keyed.end(), before);
            return;
        }
        // Equal packs, in the order they came, still need their names compared.
        const auto samePack = [](const NameKey& a, const NameKey& b) { return a.prefix == b.prefix; };
        for (auto run = keyed.begin(); run != keyed.end();) {
            const auto end = std::find_if_not(run + 1, keyed.end(), [&](const NameKey& k) { return samePack(k, *run); });
            if (end - run > 1)
                std::sort(run, end, before);
            run = end;
        }
    }

    // A stable radix sort on the packs, a code unit at a time, the last one
    // first; false when there are too few keys for it to pay, or no memory.
    static bool SortPacks(PageVector<NameKey>& keyed)
    {
        constexpr std::size_t kValues = std::size_t{1} << 16;
        if (keyed.size() < kValues / 8)
            return false;
        PageVector<NameKey> other;
        PageVector<Order> counts;
        try {
            other.resize(keyed.size());
            counts.resize(kValues);
        } catch (const std::bad_alloc&) {
            return false;
        }
        for (std::size_t unit = kKeyUnits; unit-- > 0;) {
            const auto valueOf = [unit](const NameKey& k) { return std::size_t{UnitOf(k, unit)}; };
            std::fill(counts.begin(), counts.end(), 0);
            for (const NameKey& k : keyed)
                ++counts[valueOf(k)];
            if (counts[valueOf(keyed.front())] == keyed.size())
                continue;  // the same in every name: nothing to order
            Order start = 0;
            for (Order& count : counts)
                start += std::exchange(count, start);
            for (const NameKey& k : keyed)
                other[counts[valueOf(k)]++] = k;
            keyed.swap(other);
        }
        return true;
    }

    // Swaps the records into place front to back, so that the k-th record in
    // memory order ends holding the k-th in list order, and points `keyed` at
    // them. No step waits on the one before: what a step will read is asked
    // for well ahead. Without memory to keep track, the records stay put.
    static void Arrange(const PageVector<Record*>& records, PageVector<NameKey>& keyed)
    {
        const std::size_t n = keyed.size();
        PageVector<Order> placeOf;  // where each record of the batch is now
        PageVector<Order> heldIn;   // whose record each place holds now
        try {
            placeOf.resize(n);
            heldIn.resize(n);
        } catch (const std::bad_alloc&) {
            return;
        }
        for (std::size_t i = 0; i < n; ++i)
            placeOf[i] = heldIn[i] = static_cast<Order>(i);
        constexpr std::size_t kAhead = 8;
        for (std::size_t k = 0; k < n; ++k) {
            if (k + 3 * kAhead < n)
                Prefetch(&placeOf[keyed[k + 3 * kAhead].order]);
            if (k + 2 * kAhead < n)
                Prefetch(&records[placeOf[keyed[k + 2 * kAhead].order]]);
            if (k + kAhead < n)
                Prefetch(records[placeOf[keyed[k + kAhead].order]]);
            const std::size_t from = placeOf[keyed[k].order];
            if (from != k) {
                TradeContents(*records[k], *records[from]);
                const Order displaced = heldIn[k];
                heldIn[from] = displaced;
                placeOf[displaced] = static_cast<Order>(from);
            }
            keyed[k].order = static_cast<Order>(k);
        }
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

template <class Record>
void RecordBatch<Record>::Add(Record* record)
{
    m_records.push_back(record);
    if (!m_keyed)
        return;
    if (m_records.size() > kMostOrders) {
        DropKeys();
        return;
    }
    const Name name = record->name;
    if (m_records.size() == 1) {
        m_first = name;
        m_shared = name.size();
    } else {
        const std::size_t n = std::min(m_shared, name.size());
        const auto shared = static_cast<std::size_t>(
            std::mismatch(m_first.begin(), m_first.begin() + static_cast<std::ptrdiff_t>(n), name.begin()).first
            - m_first.begin());
        if (shared < m_shared)
            Reskip(shared);
    }
    try {
        m_keys.push_back(KeyOf(name, m_shared, m_records.size() - 1));
    } catch (const std::bad_alloc&) {
        DropKeys();  // the batch is linked in one by one
    }
}

// The names so far all hold the first name's units from `shared` up to
// m_shared: their keys take those units in front, without reading a name.
template <class Record>
void RecordBatch<Record>::Reskip(std::size_t shared)
{
    const std::size_t moved = std::min(m_shared - shared, kKeyUnits);
    for (NameKey& key : m_keys) {
        NameKey k{{}, key.order};
        for (std::size_t i = 0; i < kKeyUnits; ++i)
            SetUnit(k, i, i < moved ? m_first[shared + i] : UnitOf(key, i - moved));
        key = k;
    }
    m_shared = shared;
}

template <class Record>
void RecordBatch<Record>::DropKeys() noexcept
{
    PageVector<NameKey>().swap(m_keys);
    m_keyed = false;
}

template <class Record>
void RecordBatch<Record>::clear() noexcept
{
    m_records.clear();
    PageVector<NameKey>().swap(m_keys);
    m_first = Name();
    m_shared = 0;
    m_keyed = true;
}

template <class Record>
Detached<Record>::~Detached()
{
    if (m_record)
        Dispose(m_record);
}

template class Detached<FileEntry>;
template class Detached<Category>;
template class RecordBatch<FileEntry>;
template class RecordBatch<Category>;

struct FileEntryList::Index : NameIndex<FileEntry> {};
struct CategoryList::Index : NameIndex<Category> {};

FileEntryList::FileEntryList() noexcept = default;

FileEntryList::~FileEntryList() { DeleteAll(); }

FileEntryList::FileEntryList(FileEntryList&& other) noexcept { *this = std::move(other); }

FileEntryList& FileEntryList::operator=(FileEntryList&& other) noexcept
{
    swap(other);
    other.DeleteAll();
    return *this;
}

void FileEntryList::swap(FileEntryList& other) noexcept
{
    std::swap(head, other.head);
    std::swap(tail, other.tail);
    std::swap(m_index, other.m_index);
    std::swap(m_count, other.m_count);
}

FileEntryList::Index& FileEntryList::TheIndex()
{
    if (!m_index)
        m_index.reset(new Index);
    return *m_index;
}

void FileEntryList::InsertSorted(FileEntry* entry)
{
    try {
        TheIndex().InsertSorted(head, tail, entry);
    } catch (const std::bad_alloc&) {
        Dispose(entry);  // it was handed over
        throw;
    }
    ++m_count;
}

void FileEntryList::InsertAllSorted(const std::vector<FileEntry*>& entries)
{
    RecordBatch<FileEntry> batch;
    try {
        for (FileEntry* entry : entries)
            batch.Add(entry);
    } catch (const std::bad_alloc&) {
        for (FileEntry* entry : entries)
            Dispose(entry);
        throw;
    }
    InsertAll(batch, false);
}

void FileEntryList::InsertAllSortedInMemoryOrder(RecordBatch<FileEntry>& entries) { InsertAll(entries, true); }

void FileEntryList::InsertAll(RecordBatch<FileEntry>& entries, bool arrange)
{
    const std::size_t added = entries.Records().size();
    try {
        TheIndex().InsertAll(head, tail, entries, arrange);
    } catch (const std::bad_alloc&) {
        for (FileEntry* entry : entries.Records())
            Dispose(entry);
        entries.clear();
        throw;
    }
    entries.clear();
    m_count += added;
}

// Without an index the list has never held an entry.
FileEntry* FileEntryList::FindByLocationAndName(Name location, Name name) const
{
    return m_index ? m_index->FindByLocationAndName(head, location, name) : nullptr;
}

void FileEntryList::RemoveByLocationAndName(Name location, Name name)
{
    if (FileEntry* entry = FindByLocationAndName(location, name)) {
        m_index->Remove(head, tail, entry);
        --m_count;
    }
}

void FileEntryList::Remove(FileEntry* entry)
{
    m_index->Remove(head, tail, entry);
    --m_count;
}

Detached<FileEntry> FileEntryList::Detach(FileEntry* entry)
{
    --m_count;
    return m_index->Detach(head, tail, entry);
}

FileEntry* FileEntryList::Reattach(Detached<FileEntry> entry)
{
    ++m_count;
    return TheIndex().Reattach(head, tail, std::move(entry));
}

void FileEntryList::DeleteAll()
{
    if (m_index)
        m_index->DeleteAll(head, tail);
    m_count = 0;
}

CategoryList::CategoryList() : m_index(new Index) {}

CategoryList::~CategoryList() { DeleteAll(); }

void CategoryList::InsertSorted(Category* category)
{
    m_index->InsertSorted(head, tail, category);
    ++m_count;
}

void CategoryList::InsertAllSortedInMemoryOrder(RecordBatch<Category>& categories)
{
    const std::size_t added = categories.Records().size();
    m_index->InsertAll(head, tail, categories, true);
    categories.clear();
    m_count += added;
}

Category* CategoryList::FindByName(Name name) const { return m_index->FindByName(head, name); }

void CategoryList::RemoveByName(Name name)
{
    if (Category* category = FindByName(name)) {
        m_index->Remove(head, tail, category);
        --m_count;
    }
}

void CategoryList::Remove(Category* category)
{
    m_index->Remove(head, tail, category);
    --m_count;
}

Detached<Category> CategoryList::Detach(Category* category)
{
    --m_count;
    return m_index->Detach(head, tail, category);
}

Category* CategoryList::Reattach(Detached<Category> category)
{
    ++m_count;
    return m_index->Reattach(head, tail, std::move(category));
}

void CategoryList::DeleteAll()
{
    m_index->DeleteAll(head, tail);
    m_count = 0;
}

void CategoryList::swap(CategoryList& other) noexcept
{
    std::swap(head, other.head);
    std::swap(tail, other.tail);
    std::swap(m_index, other.m_index);
    std::swap(m_count, other.m_count);
}

void CategoryList::Rename(Category* category, Name newName)
{
    m_index->Rename(head, category, newName);
}

void CategoryList::RenameSorted(Category* category, Name newName)
{
    m_index->Relink(head, tail, category, newName);
}

void Library::Clear()
{
    categories.DeleteAll();
    memory.Release();
    name.clear();
    isNew = true;
}

void Library::swap(Library& other) noexcept
{
    memory.swap(other.memory);
    categories.swap(other.categories);
    name.swap(other.name);
    std::swap(isNew, other.isNew);
}

} // namespace kvl
