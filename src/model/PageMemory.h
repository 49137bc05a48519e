#pragma once
// Large blocks of memory straight from the system. Where the system gives huge
// pages on request, the blocks ask for them: touching new memory then costs a
// fraction of what it costs in small pages.
#include <cstddef>
#include <new>
#include <vector>

namespace kvl {

// The size of a huge page, and the size from which a block is worth asking for them.
constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

// A block of at least `bytes` bytes, aligned to kHugePageSize where the system
// supports it; null when there is no memory.
void* AllocatePages(std::size_t bytes) noexcept;
// Hands back a block from AllocatePages with the same size.
void FreePages(void* block, std::size_t bytes) noexcept;

// Asks for huge pages for the whole huge pages inside a block of memory not yet
// touched (a large buffer from the heap, say); a hint that may go unheeded.
void AdviseHugePages(void* block, std::size_t bytes) noexcept;

// A block of `bytes` bytes: from AllocatePages from `pagesFrom` bytes on, from
// the heap below it (throws std::bad_alloc).
void* AllocateBlock(std::size_t bytes, std::size_t pagesFrom = kHugePageSize);
// Hands back a block from AllocateBlock with the same size and `pagesFrom`.
void FreeBlock(void* block, std::size_t bytes, std::size_t pagesFrom = kHugePageSize) noexcept;

// Arrays that live for a moment take a whole huge page from this size on: its
// one fault costs less than the small pages' many.
constexpr std::size_t kPagedArray = std::size_t{1} << 18;

// An allocator for large scratch arrays (sorting a library's records), in
// blocks from AllocateBlock.
template <class T>
struct PageAllocator {
    using value_type = T;

    PageAllocator() noexcept = default;
    template <class U>
    PageAllocator(const PageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(AllocateBlock(n * sizeof(T), kPagedArray));
    }

    void deallocate(T* block, std::size_t n) noexcept { FreeBlock(block, n * sizeof(T), kPagedArray); }

    template <class U>
    bool operator==(const PageAllocator<U>&) const noexcept { return true; }
    template <class U>
    bool operator!=(const PageAllocator<U>&) const noexcept { return false; }
};

// A large array that grows in blocks of whole pages: filling it costs few page faults.
template <class T>
using PageVector = std::vector<T, PageAllocator<T>>;

} // namespace kvl
