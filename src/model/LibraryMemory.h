#pragma once
// The memory of one library's records and of the texts read with them: large
// blocks, handed out front to back and given back together when the library is
// emptied. Reading a large library then costs a few allocations instead of
// several for every entry, and touches little new memory.
#include "model/StoredText.h"

#include <cstddef>
#include <new>
#include <string_view>
#include <vector>

namespace kvl {

// Whether a record lives in its library's memory rather than in a heap block
// of its own. A copy of a record is a record of its own.
class Placement {
public:
    Placement() noexcept = default;
    Placement(const Placement&) noexcept {}
    Placement& operator=(const Placement&) noexcept { return *this; }
    bool InLibraryMemory() const noexcept { return m_inLibraryMemory; }

private:
    friend class LibraryMemory;
    bool m_inLibraryMemory = false;
};

class LibraryMemory {
public:
    LibraryMemory() noexcept = default;
    ~LibraryMemory() { Release(); }
    LibraryMemory(const LibraryMemory&) = delete;
    LibraryMemory& operator=(const LibraryMemory&) = delete;

    // A new record in this memory (throws std::bad_alloc). Its list destroys it
    // in place; the memory itself goes with Release.
    template <class Record>
    Record* Make()
    {
        Record* record = new (Take(m_records, sizeof(Record), alignof(Record))) Record;
        record->placement.m_inLibraryMemory = true;
        return record;
    }

    // A copy of `text` in this memory, borrowed by the result (throws std::bad_alloc).
    StoredText Keep(std::u16string_view text);

    // Takes every block of `other`, which is left empty: what was made there
    // lives on as part of this memory (throws std::bad_alloc, taking nothing).
    void TakeOver(LibraryMemory& other);

    // Gives every block back. Nothing made here may be used afterwards.
    void Release() noexcept;
    // The blocks change hands; what was made in them stays where it is.
    void swap(LibraryMemory& other) noexcept;

private:
    struct Block {
        void* memory;
        std::size_t size;
    };
    // Records and texts come from blocks of their own, so that walking the
    // records runs through memory that holds nothing else.
    struct Lane {
        char* next = nullptr;
        char* end = nullptr;
        std::size_t blockSize = 0;
    };

    void* Take(Lane& lane, std::size_t bytes, std::size_t alignment);
    void NewBlock(Lane& lane, std::size_t atLeast);

    std::vector<Block> m_blocks;
    Lane m_records;
    Lane m_texts;
};

} // namespace kvl
