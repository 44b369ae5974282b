#include "LiveHeapBytes.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The global allocation functions of this test program, replaced to keep a running count of live bytes.
//
// They are kept out of line: this source shares a translation unit with tests, and an optimiser that inlines
// them there sees memory from `new` handed to free() and stops the build on a mismatched deallocation.

namespace {

std::atomic<std::size_t> live{0};

void* Allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p) live.fetch_add(malloc_usable_size(p), std::memory_order_relaxed);
    return p;
}

void Release(void* p) noexcept {
    if (!p) return;
    live.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

namespace transport_testing {
std::size_t LiveHeapBytes() { return live.load(std::memory_order_relaxed); }
}  // namespace transport_testing

[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { Release(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { Release(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { Release(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { Release(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
