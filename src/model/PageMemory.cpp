/*
 * Hands out large blocks straight from the system. On Unix-like systems they are anonymous
 * mappings trimmed to start on a huge page's boundary and marked for huge pages; elsewhere they
 * come from malloc, and the advice does nothing. AllocateBlock and FreeBlock pick between the heap
 * and these pages by size alone, so a block must be freed with the same size and threshold it was
 * allocated with.
 */
#include "model/PageMemory.h"

#include <cstdint>
#include <cstdlib>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#define KVL_MAPPED_PAGES 1
#endif

namespace kvl {

#ifdef KVL_MAPPED_PAGES

namespace {

// Rounds up to whole huge pages: 3 MB becomes 4 MB with 2 MB pages. Needs kHugePageSize to be a
// power of two.
std::size_t WholeHugePages(std::size_t bytes) { return (bytes + kHugePageSize - 1) & ~(kHugePageSize - 1); }

} // namespace

void* AllocatePages(std::size_t bytes) noexcept
{
    // FreePages rounds the same way, so it unmaps exactly what is kept here.
    bytes = WholeHugePages(bytes);
    // One huge page more than asked, so that the block can start on a huge
    // page's boundary; the unaligned ends go back at once.
    const std::size_t mapped = bytes + kHugePageSize;
    void* map = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(map);
    const std::uintptr_t aligned = (start + kHugePageSize - 1) & ~(std::uintptr_t{kHugePageSize} - 1);
    if (aligned > start)
        munmap(map, aligned - start);
    // The tail is never empty: it is one huge page less the head that was cut off.
    if (const std::size_t tail = start + mapped - (aligned + bytes))
        munmap(reinterpret_cast<void*>(aligned + bytes), tail);
    void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    madvise(block, bytes, MADV_HUGEPAGE);  // a hint: without huge pages the block works all the same
#endif
    return block;
}

void FreePages(void* block, std::size_t bytes) noexcept
{
    if (block)
        munmap(block, WholeHugePages(bytes));
}

void AdviseHugePages(void* block, std::size_t bytes) noexcept
{
#ifdef MADV_HUGEPAGE
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kHugePageSize - 1) & ~(std::uintptr_t{kHugePageSize} - 1);
    // Rounded down, so only pages lying wholly inside the block are advised.
    const std::uintptr_t end = (start + bytes) & ~(std::uintptr_t{kHugePageSize} - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

#else

void* AllocatePages(std::size_t bytes) noexcept { return std::malloc(bytes); }

void FreePages(void* block, std::size_t) noexcept { std::free(block); }

void AdviseHugePages(void*, std::size_t) noexcept {}

#endif

void* AllocateBlock(std::size_t bytes, std::size_t pagesFrom)
{
    if (bytes < pagesFrom)
        return ::operator new(bytes);
    void* block = AllocatePages(bytes);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void FreeBlock(void* block, std::size_t bytes, std::size_t pagesFrom) noexcept
{
    // The same comparison as AllocateBlock's picks the matching release.
    if (bytes >= pagesFrom)
        FreePages(block, bytes);
    else
        ::operator delete(block);
}

} // namespace kvl
