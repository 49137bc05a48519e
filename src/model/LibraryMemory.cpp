/*
 * Hands out memory front to back from blocks in two lanes, one for records and one for texts. Take
 * aligns within the lane's current block and calls NewBlock when the piece does not fit. Each
 * block is listed in m_blocks, which Release frees and TakeOver hands to another memory.
 */
#include "model/LibraryMemory.h"

#include "model/PageMemory.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace kvl {

namespace {

// Blocks grow from small (most libraries are) to a few huge pages each; the
// large ones come straight from the system, the small ones from the heap.
constexpr std::size_t kFirstBlock = std::size_t{16} << 10;
constexpr std::size_t kLargestBlock = 4 * kHugePageSize;

} // namespace

StoredText LibraryMemory::Keep(std::u16string_view text)
{
    if (text.empty())
        return StoredText();
    auto* copy = static_cast<char16_t*>(Take(m_texts, text.size() * sizeof(char16_t), alignof(char16_t)));
    std::copy(text.begin(), text.end(), copy);
    return StoredText::Borrowed({copy, text.size()});
}

void LibraryMemory::TakeOver(LibraryMemory& other)
{
    if (&other == this)
        return;
    // If the insert throws, `other` is untouched; its lanes are then reset so it cannot hand out
    // memory from blocks it no longer owns.
    m_blocks.insert(m_blocks.end(), other.m_blocks.begin(), other.m_blocks.end());
    other.m_blocks.clear();
    other.m_records = Lane();
    other.m_texts = Lane();
}

void LibraryMemory::Release() noexcept
{
    for (const Block& block : m_blocks)
        FreeBlock(block.memory, block.size);
    m_blocks.clear();
    m_records = Lane();
    m_texts = Lane();
}

void LibraryMemory::swap(LibraryMemory& other) noexcept
{
    m_blocks.swap(other.m_blocks);
    std::swap(m_records, other.m_records);
    std::swap(m_texts, other.m_texts);
}

void* LibraryMemory::Take(Lane& lane, std::size_t bytes, std::size_t alignment)
{
    auto at = [&] {
        const auto address = reinterpret_cast<std::uintptr_t>(lane.next);
        return reinterpret_cast<char*>((address + alignment - 1) & ~(std::uintptr_t{alignment} - 1));
    };
    // A null `next` means the lane has no block yet; asking for `bytes + alignment` leaves room
    // after aligning the new block's start.
    if (!lane.next || bytes > static_cast<std::size_t>(lane.end - at()))
        NewBlock(lane, bytes + alignment);
    char* taken = at();
    lane.next = taken + bytes;
    return taken;
}

void LibraryMemory::NewBlock(Lane& lane, std::size_t atLeast)
{
    // Sizes double from 16 KiB up to kLargestBlock; a first request of 40 KiB grows 16 to 32 to 64
    // KiB.
    std::size_t size = lane.blockSize ? std::min(2 * lane.blockSize, kLargestBlock) : kFirstBlock;
    while (size < atLeast)
        size *= 2;
    // Reserving first means push_back cannot throw after the block is allocated, so the block is
    // never left unlisted.
    m_blocks.reserve(m_blocks.size() + 1);
    void* memory = AllocateBlock(size);
    m_blocks.push_back({memory, size});
    lane.next = static_cast<char*>(memory);
    lane.end = lane.next + size;
    lane.blockSize = size;
}

} // namespace kvl
