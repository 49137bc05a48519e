/*
 * Folds a duplicate group into its kept entry. The authors and the description of every other
 * entry are merged into the kept entry's text as "; "-separated parts, each part once. The others
 * are then removed through a FoldEdits, and the merged texts are set on the entry left at the kept
 * location and name. The merged texts and the kept location and name are copied before any
 * removal, because the group's records are not to be used once entries are gone.
 */
#include "model/DuplicateFolding.h"


namespace kvl {
namespace {

constexpr std::u16string_view kJoint = u"; ";

// Calls `part` for each "; "-separated part of `text`.
template <class Part>
void ForEachPart(std::u16string_view text, Part part)
{
    // find returns npos on the last part, and substr(0, npos) then gives the whole rest, so the
    // last part is passed too even when empty: "a; b" gives "a", "b"; "a; " gives "a", ""; an
    // empty text gives one empty part.
    for (;;) {
        const std::size_t joint = text.find(kJoint);
        part(text.substr(0, joint));
        if (joint == std::u16string_view::npos)
            return;
        text.remove_prefix(joint + kJoint.size());
    }
}

bool HoldsPart(std::u16string_view text, std::u16string_view wanted)
{
    bool holds = false;
    // Compares whole parts, so "Ann" is not held by "Anna; Bo". ForEachPart cannot stop early, so
    // the walk goes on after a match.
    ForEachPart(text, [&](std::u16string_view part) { holds = holds || part == wanted; });
    return holds;
}

// Gathers the field of every entry but the kept one, in group order, as views into the stored
// texts; it is used only before any entry is removed.
Text FoldedField(const DuplicateGroup& group, StoredText FileEntry::*field)
{
    std::vector<std::u16string_view> others;
    for (std::size_t i = 0; i < group.entries.size(); ++i)
        if (i != group.kept)
            others.push_back(group.entries[i].entry->*field);
    return FoldedText(group.entries[group.kept].entry->*field, others);
}

} // namespace

Text FoldedText(std::u16string_view kept, const std::vector<std::u16string_view>& others)
{
    // The kept text is taken whole, so its own repeated or empty parts stay. Each new part is
    // checked against the text folded so far, so repeats among the others collapse too. With kept
    // "A; B" and others "B; C" and "C; ; D": B is held, C is added, C is then held, the empty part
    // is skipped, and D is added, giving "A; B; C; D".
    Text folded(kept);
    for (const std::u16string_view other : others) {
        ForEachPart(other, [&](std::u16string_view part) {
            if (part.empty() || HoldsPart(folded, part))
                return;
            // No leading joint when the kept text is empty: kept "" with other "X" gives "X".
            if (!folded.empty())
                folded += kJoint;
            folded += part;
        });
    }
    return folded;
}

void LibraryFoldEdits::SetText(Category*, FileEntry* entry, StoredText FileEntry::*field, std::u16string_view text)
{
    entry->*field = text;
}

void LibraryFoldEdits::Remove(Category* category, std::u16string_view location, std::u16string_view name)
{
    // Removes only the first entry with that location and name, as FoldEdits::Remove promises.
    category->entries.RemoveByLocationAndName(location, name);
}

void FoldGroup(const DuplicateGroup& group, FoldEdits& edits)
{
    const Text artist = FoldedField(group, &FileEntry::artist);
    const Text description = FoldedField(group, &FileEntry::description);
    const DuplicateEntry kept = group.entries[group.kept];
    const Text keptLocation = kept.entry->location, keptName = kept.entry->name;
    for (std::size_t i = 0; i < group.entries.size(); ++i) {
        if (i == group.kept)
            continue;
        const DuplicateEntry other = group.entries[i];
        // Location and name are copied into Text because the entry they are read from is the one
        // being removed.
        edits.Remove(other.category, Text(other.entry->location), Text(other.entry->name));
    }
    // An other of the same category, location and name may have gone in the kept
    // one's stead (removal takes the first of those): the one left is the kept one.
    FileEntry* left = kept.category->entries.FindByLocationAndName(keptLocation, keptName);
    // A text is set only when it differs, so a group whose texts already agree makes no SetText
    // edit.
    if (left->artist != artist)
        edits.SetText(kept.category, left, &FileEntry::artist, artist);
    if (left->description != description)
        edits.SetText(kept.category, left, &FileEntry::description, description);
}

} // namespace kvl
