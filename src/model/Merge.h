#pragma once
// A three-way merge of libraries: what changed between a common base and
// THEIRS is brought into OURS, field by field. Categories are matched by name,
// entries within them by name, location and kind. A category with the same
// entries under a new name on one side is renamed. Where both sides changed a
// field differently (library name, category name, authors, description) OURS
// keeps its value and a conflict says so; an edit wins over a removal.
//
// The merge is planned first, then applied to OURS: the plan lists every change
// (for a dry run, a diff, or an undo step) and every conflict, whose side can
// be chosen before it is applied. A plan points into OURS and THEIRS and holds
// only while neither changes.
#include "model/Fingerprint.h"
#include "model/Library.h"
#include "model/Text.h"

#include <memory>
#include <vector>

namespace kvl {

enum class MergeSide { Ours, Theirs };

enum class MergeField { LibraryName, CategoryName, Authors, Description };

// A new entry, out of any list, with the texts of `from`.
std::unique_ptr<FileEntry> CopyOfEntry(const FileEntry& from);

// The field's name for tools (karvello-cli's reports): "library name", "category
// name", "authors", "description". The window has words of its own.
const char* MergeFieldName(MergeField field);

struct MergeConflict {
    MergeField field;
    Category* category = nullptr; // OURS' (null for the library name)
    FileEntry* entry = nullptr;   // OURS' (for authors and description)
    Text ours;
    Text theirs;
    MergeSide keep = MergeSide::Ours;
};

struct MergeChange {
    enum class Kind {
        LibraryName,    // `name` is the new name
        AddCategory,    // `added` (THEIRS') is copied in with its entries
        RemoveCategory, // `category` goes, with its entries
        RenameCategory, // `category` takes `name`
        AddEntry,       // `from` (THEIRS') is copied into `category`
        RemoveEntry,    // `entry` goes from `category`
        ChangeEntry,    // `entry` takes `from`'s authors and/or description
    };
    Kind kind = Kind::LibraryName;
    Category* category = nullptr;
    const Category* added = nullptr;
    FileEntry* entry = nullptr;
    const FileEntry* from = nullptr;
    bool authors = false;
    bool description = false;
    Text name;
};

struct MergePlan {
    std::vector<MergeChange> changes; // in OURS' order, a category's entries before the category
    std::vector<MergeConflict> conflicts;
};

// What merging THEIRS into OURS over `base` (the fingerprint of the common
// base) changes in OURS. Deterministic; merging a library with itself, or with
// an unchanged base, plans nothing. With an empty fingerprint (no base known)
// it is a two-way merge that removes nothing.
MergePlan PlanMerge(const LibraryFingerprint& base, Library& ours, const Library& theirs);

// Makes the plan's changes to OURS; each conflict's field takes the side it
// keeps. New and renamed records go to their sorted places. Throws
// std::bad_alloc, leaving OURS changed in part.
void ApplyMerge(const MergePlan& plan, Library& ours);

} // namespace kvl
