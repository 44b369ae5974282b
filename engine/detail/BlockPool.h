#pragma once

#include <cstddef>
#include <new>

namespace engine::detail {

// Recycles small blocks by size class, for the many short-lived allocations of the frame loop (routine
// frames and their bookkeeping). Main thread only, like everything it serves. Large blocks go to the heap.
class BlockPool {
public:
    // Components and objects get slabs of their own, so the bookkeeping allocated alongside them does not
    // spread them apart.
    enum class Arena { General, Objects };
    static constexpr std::size_t kArenas = 2;

    static void* Allocate(std::size_t size, Arena arena = Arena::General);
    static void Free(void* block, std::size_t size, Arena arena = Arena::General) noexcept;

    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kClasses = 16;  // blocks up to 1 KiB are pooled
};

// An allocator over the pool, for std::allocate_shared.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine::detail
