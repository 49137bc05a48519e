#pragma once
// Folding a group of duplicates: the others are folded into the kept entry and
// removed. Authors and descriptions that differ are joined with "; ", each text once.
#include "model/Duplicates.h"
#include "model/Text.h"

#include <string_view>
#include <vector>

namespace kvl {

// `kept` with every "; "-separated part of `others` that it does not hold yet
// added, in their order, joined with "; ". Empty parts are left out.
Text FoldedText(std::u16string_view kept, const std::vector<std::u16string_view>& others);

// The edits folding makes: the window makes them through its document.
class FoldEdits {
public:
    virtual ~FoldEdits() = default;
    // `field` is the authors or the description.
    virtual void SetText(Category* category, FileEntry* entry, StoredText FileEntry::*field,
                         std::u16string_view text) = 0;
    // The category's first entry with that location and name.
    virtual void Remove(Category* category, std::u16string_view location, std::u16string_view name) = 0;
};

// Edits made on the library itself.
class LibraryFoldEdits : public FoldEdits {
public:
    void SetText(Category* category, FileEntry* entry, StoredText FileEntry::*field,
                 std::u16string_view text) override;
    void Remove(Category* category, std::u16string_view location, std::u16string_view name) override;
};

// Folds the group's other entries into entries[kept], which keeps its category,
// place, name and location. The group's records are not to be used afterwards.
void FoldGroup(const DuplicateGroup& group, FoldEdits& edits);

} // namespace kvl
