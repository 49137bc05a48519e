#include "model/Merge.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

namespace kvl {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// A base category's entry prints, sorted by key.
struct BaseEntries {
    const EntryPrint* begin = nullptr;
    const EntryPrint* end = nullptr;
};

// The print of the `occurrence`-th entry (from 0, in list order) of that key, or null.
const EntryPrint* FindEntry(BaseEntries base, TextHash key, std::size_t occurrence)
{
    const EntryPrint* first = std::lower_bound(base.begin, base.end, key,
                                               [](const EntryPrint& e, TextHash k) { return e.key < k; });
    if (static_cast<std::size_t>(base.end - first) <= occurrence || first[occurrence].key != key)
        return nullptr;
    return first + occurrence;
}

// Equal texts, compared a block at a time (the walk compares every field of
// every entry on both sides).
bool Same(std::u16string_view a, std::u16string_view b) noexcept
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

bool SameKey(const FileEntry& a, const FileEntry& b)
{
    return a.isUrl == b.isUrl && Same(a.location, b.location) && Same(a.name, b.name);
}

// The order of keys within a run of equal names.
bool KeyBefore(const FileEntry* a, const FileEntry* b)
{
    return a->isUrl != b->isUrl ? a->isUrl < b->isUrl : a->location < b->location;
}

class Planner {
public:
    Planner(const LibraryFingerprint& base, MergePlan& plan) : m_base(base), m_plan(plan) {}

    // The library's name, in the three-way rule every field follows.
    void LibraryName(Library& ours, const Library& theirs)
    {
        switch (Decide(ours.name, theirs.name, true, m_base.name)) {
        case Take::Ours:
            break;
        case Take::Theirs:
            Push(MergeChange::Kind::LibraryName).name = theirs.name;
            break;
        case Take::Conflict:
            Conflict(MergeField::LibraryName, nullptr, nullptr, ours.name, theirs.name);
            break;
        }
    }

    // OURS' category against its counterpart in THEIRS (null: removed there),
    // both from the base category `b`.
    void BaseCategory(const CategoryPrint& b, Category& ours, const Category* theirs)
    {
        if (!theirs) {
            const CategoryPrint now = PrintOfCategory(ours);
            if (now.name == b.name && now.content == b.content && now.count == b.count)
                Push(MergeChange::Kind::RemoveCategory, &ours);
            return; // else changed here: the change wins
        }
        Entries(ours, *theirs, {m_base.entries.data() + b.first, m_base.entries.data() + b.first + b.count});
        switch (Decide(ours.name, theirs->name, true, b.name)) {
        case Take::Ours:
            break;
        case Take::Theirs:
            Push(MergeChange::Kind::RenameCategory, &ours).name = theirs->name;
            break;
        case Take::Conflict:
            Conflict(MergeField::CategoryName, &ours, nullptr, ours.name, theirs->name);
            break;
        }
    }

    // The entries of two categories of the same name, without a base (added on both sides),
    // or with the base given.
    void Entries(Category& ours, const Category& theirs, BaseEntries base = {})
    {
        FileEntry* a = ours.entries.head;
        const FileEntry* b = theirs.entries.head;
        while (a || b) {
            const std::u16string_view name =
                a && (!b || Same(a->name, b->name) || a->name < b->name) ? a->name.view() : b->name.view();
            m_runA.clear();
            m_runB.clear();
            for (; a && Same(a->name, name); a = a->next)
                m_runA.push_back(a);
            for (; b && Same(b->name, name); b = b->next)
                m_runB.push_back(b);
            Run(ours, base);
        }
    }

    void AddCategory(const Category& theirs) { Push(MergeChange::Kind::AddCategory).added = &theirs; }

private:
    enum class Take { Ours, Theirs, Conflict };

    // One field: equal values stay; else the side that left the base's value
    // takes the other's; with no base, or both changed, a conflict.
    static Take Decide(std::u16string_view ours, std::u16string_view theirs, bool inBase, TextHash base)
    {
        if (Same(ours, theirs))
            return Take::Ours;
        if (inBase && HashText(ours) == base)
            return Take::Theirs;
        if (inBase && HashText(theirs) == base)
            return Take::Ours;
        return Take::Conflict;
    }

    // Entries of one name: pairs of the same key, k-th with k-th; the rest one-sided.
    void Run(Category& ours, BaseEntries base)
    {
        // By key, equal keys in list order: a walk through both pairs them k-th with k-th.
        // Most names stand once on each side, and a sort of one asks for memory all the same.
        if (m_runA.size() > 1)
            std::stable_sort(m_runA.begin(), m_runA.end(), KeyBefore);
        if (m_runB.size() > 1)
            std::stable_sort(m_runB.begin(), m_runB.end(), KeyBefore);
        std::size_t i = 0, j = 0;
        std::size_t occurrence = 0; // of the key in hand on the side in hand
        const FileEntry* last = nullptr;
        while (i < m_runA.size() || j < m_runB.size()) {
            FileEntry* a = i < m_runA.size() ? m_runA[i] : nullptr;
            const FileEntry* b = j < m_runB.size() ? m_runB[j] : nullptr;
            const bool takeA = a && (!b || !KeyBefore(b, a));
            const FileEntry* next = takeA ? a : b;
            occurrence = last && SameKey(*last, *next) ? occurrence + 1 : 0;
            last = next;
            if (takeA && b && SameKey(*a, *b)) {
                ++i, ++j;
                if (!Same(a->artist, b->artist) || !Same(a->description, b->description))
                    Pair(ours, *a, *b, FindEntry(base, HashEntryKey(*a), occurrence));
                continue; // the same on both sides: whatever the base held, it stays
            }
            const EntryPrint* print = FindEntry(base, HashEntryKey(*next), occurrence);
            const bool unchanged = print && HashText(next->artist) == print->artist
                && HashText(next->description) == print->description;
            if (takeA) {
                ++i;
                if (unchanged)
                    Push(MergeChange::Kind::RemoveEntry, &ours).entry = a; // removed there, unchanged here
            } else {
                ++j;
                if (!unchanged) // added there, or changed there and removed here: the change wins
                    Push(MergeChange::Kind::AddEntry, &ours).from = b;
            }
        }
    }

    void Pair(Category& category, FileEntry& ours, const FileEntry& theirs, const EntryPrint* base)
    {
        MergeChange change;
        change.kind = MergeChange::Kind::ChangeEntry;
        change.category = &category;
        change.entry = &ours;
        change.from = &theirs;
        const auto field = [&](const StoredText& o, const StoredText& t, TextHash b, bool& take,
                               MergeField name) {
            switch (Decide(o, t, base != nullptr, b)) {
            case Take::Ours:
                break;
            case Take::Theirs:
                take = true;
                break;
            case Take::Conflict:
                Conflict(name, &category, &ours, o, t);
                break;
            }
        };
        field(ours.artist, theirs.artist, base ? base->artist : 0, change.authors, MergeField::Authors);
        field(ours.description, theirs.description, base ? base->description : 0, change.description,
              MergeField::Description);
        if (change.authors || change.description)
            m_plan.changes.push_back(change);
    }

    MergeChange& Push(MergeChange::Kind kind, Category* category = nullptr)
    {
        MergeChange& change = m_plan.changes.emplace_back();
        change.kind = kind;
        change.category = category;
        return change;
    }

    void Conflict(MergeField field, Category* category, FileEntry* entry, std::u16string_view ours,
                  std::u16string_view theirs)
    {
        m_plan.conflicts.push_back({field, category, entry, Text(ours), Text(theirs)});
    }

    const LibraryFingerprint& m_base;
    MergePlan& m_plan;
    std::vector<FileEntry*> m_runA;
    std::vector<const FileEntry*> m_runB;
};

// One side's categories in list order, each with the base category it stands
// for (kNone: added on that side), matched by name (the k-th of a name with the
// k-th), then, among those left, a category with the same entries under a new
// name with the base category whose name is gone.
template <class Record>
struct Matched {
    std::vector<Record*> categories;
    std::vector<std::size_t> base;
    std::vector<Record*> ofBase; // by base category: the one standing for it, or null
};

template <class Record>
Matched<Record> Match(const LibraryFingerprint& print, Record* head)
{
    const std::vector<CategoryPrint>& base = print.categories;
    Matched<Record> side;
    side.ofBase.assign(base.size(), nullptr);
    std::unordered_map<TextHash, std::size_t> seen; // categories of each name so far
    std::vector<std::size_t> unmatched;
    for (Record* c = head; c; c = c->next) {
        const TextHash name = HashText(c->name);
        const auto range =
            std::equal_range(base.begin(), base.end(), CategoryPrint{name, 0, 0, 0, 0},
                             [](const CategoryPrint& x, const CategoryPrint& y) { return x.name < y.name; });
        const std::size_t k = seen[name]++;
        std::size_t index = kNone;
        if (k < static_cast<std::size_t>(range.second - range.first)) {
            index = static_cast<std::size_t>(range.first - base.begin()) + k;
            side.ofBase[index] = c;
        } else {
            unmatched.push_back(side.categories.size());
        }
        side.categories.push_back(c);
        side.base.push_back(index);
    }
    if (unmatched.empty() || side.categories.size() - unmatched.size() == base.size())
        return side;
    // Renames: the same entry keys under a name the base did not have.
    std::map<std::pair<TextHash, std::uint32_t>, std::vector<std::size_t>>
        gone; // in reverse, to pop the first
    for (std::size_t i = base.size(); i-- > 0;)
        if (!side.ofBase[i])
            gone[{base[i].keys, base[i].count}].push_back(i);
    for (const std::size_t u : unmatched) {
        const CategoryPrint now = PrintOfCategory(*side.categories[u]);
        const auto found = gone.find({now.keys, now.count});
        if (found == gone.end() || found->second.empty())
            continue;
        side.base[u] = found->second.back();
        side.ofBase[side.base[u]] = side.categories[u];
        found->second.pop_back();
    }
    return side;
}

std::unique_ptr<Category> Copy(const Category& from)
{
    auto category = std::make_unique<Category>();
    category->name = from.name;
    std::vector<std::unique_ptr<FileEntry>> copies;
    for (const FileEntry* e = from.entries.tail; e; e = e->prev) // equal names keep their order
        copies.push_back(CopyOfEntry(*e));
    std::vector<FileEntry*> entries;
    entries.reserve(copies.size());
    for (auto& copy : copies)
        entries.push_back(copy.release());
    category->entries.InsertAllSorted(entries);
    return category;
}

} // namespace

std::unique_ptr<FileEntry> CopyOfEntry(const FileEntry& from)
{
    auto entry = std::make_unique<FileEntry>();
    entry->name = from.name;
    entry->location = from.location;
    entry->artist = from.artist;
    entry->description = from.description;
    entry->isUrl = from.isUrl;
    return entry;
}

const char* MergeFieldName(MergeField field)
{
    switch (field) {
    case MergeField::LibraryName:
        return "library name";
    case MergeField::CategoryName:
        return "category name";
    case MergeField::Authors:
        return "authors";
    case MergeField::Description:
        return "description";
    }
    return "";
}

MergePlan PlanMerge(const LibraryFingerprint& base, Library& ours, const Library& theirs)
{
    MergePlan plan;
    Planner planner(base, plan);
    planner.LibraryName(ours, theirs);
    const Matched<Category> mine = Match(base, ours.categories.head);
    const Matched<const Category> other = Match<const Category>(base, theirs.categories.head);

    // Categories added on both sides under one name are merged, k-th with k-th.
    std::unordered_map<TextHash, std::vector<std::size_t>> addedThere; // in reverse, to pop the first
    for (std::size_t j = other.categories.size(); j-- > 0;)
        if (other.base[j] == kNone)
            addedThere[HashText(other.categories[j]->name)].push_back(j);
    std::vector<bool> pairedThere(other.categories.size(), false);

    for (std::size_t i = 0; i < mine.categories.size(); ++i) {
        Category& category = *mine.categories[i];
        if (mine.base[i] != kNone) {
            planner.BaseCategory(base.categories[mine.base[i]], category, other.ofBase[mine.base[i]]);
            continue;
        }
        auto& candidates = addedThere[HashText(category.name)];
        if (!candidates.empty() && other.categories[candidates.back()]->name == category.name) {
            pairedThere[candidates.back()] = true;
            planner.Entries(category, *other.categories[candidates.back()]);
            candidates.pop_back();
        }
    }
    for (std::size_t j = 0; j < other.categories.size(); ++j) {
        const Category& category = *other.categories[j];
        const std::size_t b = other.base[j];
        if (b == kNone) {
            if (!pairedThere[j])
                planner.AddCategory(category);
        } else if (!mine.ofBase[b]) {
            // Removed here: kept only where it changed there.
            const CategoryPrint now = PrintOfCategory(category);
            const CategoryPrint& was = base.categories[b];
            if (now.name != was.name || now.content != was.content || now.count != was.count)
                planner.AddCategory(category);
        }
    }
    return plan;
}

void ApplyMerge(const MergePlan& plan, Library& ours)
{
    using Kind = MergeChange::Kind;
    for (const MergeChange& change : plan.changes) {
        switch (change.kind) {
        case Kind::LibraryName:
            ours.name = change.name;
            break;
        case Kind::AddCategory: {
            std::unique_ptr<Category> category = Copy(*change.added);
            ours.categories.InsertSorted(category.get());
            category.release();
            break;
        }
        case Kind::RemoveCategory:
            ours.categories.Remove(change.category);
            break;
        case Kind::RenameCategory:
            ours.categories.RenameSorted(change.category, change.name);
            break;
        case Kind::AddEntry:
            change.category->entries.InsertSorted(CopyOfEntry(*change.from).release());
            break;
        case Kind::RemoveEntry:
            change.category->entries.Remove(change.entry);
            break;
        case Kind::ChangeEntry:
            if (change.authors)
                change.entry->artist = change.from->artist;
            if (change.description)
                change.entry->description = change.from->description;
            break;
        }
    }
    for (const MergeConflict& conflict : plan.conflicts) {
        if (conflict.keep == MergeSide::Ours)
            continue;
        switch (conflict.field) {
        case MergeField::LibraryName:
            ours.name = conflict.theirs;
            break;
        case MergeField::CategoryName:
            ours.categories.RenameSorted(conflict.category, conflict.theirs);
            break;
        case MergeField::Authors:
            conflict.entry->artist = conflict.theirs;
            break;
        case MergeField::Description:
            conflict.entry->description = conflict.theirs;
            break;
        }
    }
}

} // namespace kvl
