#pragma once
// Large blocks of memory straight from the system. Where the system gives huge
// pages on request, the blocks ask for them: touching new memory then costs a
// fraction of what it costs in small pages.
#include <cstddef>

namespace kvl {

// The size of a huge page, and the size from which a block is worth asking for them.
constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

// A block of at least `bytes` bytes, aligned to kHugePageSize where the system
// supports it; null when there is no memory.
void* AllocatePages(std::size_t bytes) noexcept;
// Hands back a block from AllocatePages with the same size.
void FreePages(void* block, std::size_t bytes) noexcept;

} // namespace kvl
