#include "engine/detail/BlockPool.h"

#include <cstdlib>
#include <vector>

namespace engine::detail {
namespace {

// Blocks of one size class are carved from cache-line-aligned slabs, so objects made one after another sit
// next to each other in memory: the frame loop walks them in that order. Freed blocks are reused.
constexpr std::size_t kSlabBytes = 16 * 1024;

struct FreeLists {
    std::vector<void*> free[BlockPool::kArenas][BlockPool::kClasses];
    std::vector<void*> slabs;
};

// Never destroyed: objects kept in statics (a manager's instance reference, say) give their blocks back
// during program exit, after thread-local objects are gone. The slabs stay reachable, so nothing leaks.
FreeLists& Lists() {
    static thread_local FreeLists* lists = new FreeLists;
    return *lists;
}

std::size_t ClassOf(std::size_t size) { return (size + BlockPool::kGranule - 1) / BlockPool::kGranule - 1; }

void Refill(FreeLists& lists, std::size_t arena, std::size_t c) {
    const std::size_t blockSize = (c + 1) * BlockPool::kGranule;
    const std::size_t count = kSlabBytes / blockSize;
    char* slab = static_cast<char*>(::operator new(count * blockSize, std::align_val_t{64}));
    lists.slabs.push_back(slab);
    auto& free = lists.free[arena][c];
    free.reserve(free.size() + count);
    // Handed out from the front of the slab first.
    for (std::size_t i = count; i-- > 0;) free.push_back(slab + i * blockSize);
}

}  // namespace

// Under the address sanitizer every block is the heap's own, so a block used after it was given back is caught
// rather than read from a recycled slab.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

void* BlockPool::Allocate(std::size_t size, Arena arena) {
    const std::size_t c = ClassOf(size == 0 ? 1 : size);
    if (!kPooled || c >= kClasses) return ::operator new(size);
    FreeLists& lists = Lists();
    const auto a = static_cast<std::size_t>(arena);
    auto& free = lists.free[a][c];
    if (free.empty()) Refill(lists, a, c);
    void* block = free.back();
    free.pop_back();
    return block;
}

void BlockPool::Free(void* block, std::size_t size, Arena arena) noexcept {
    if (!block) return;
    const std::size_t c = ClassOf(size == 0 ? 1 : size);
    if (!kPooled || c >= kClasses) {
        ::operator delete(block);  // unsized, so compilers without sized deallocation build it too
        return;
    }
    // The list has room: Refill reserved space for every block of every slab.
    Lists().free[static_cast<std::size_t>(arena)][c].push_back(block);
}

}  // namespace engine::detail
