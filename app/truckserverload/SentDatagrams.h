#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

// The sizes of the datagrams one thread sends, handed to one other thread that reads them in order: a
// ring with one writer and one reader, so that writing costs the sender a store and a counter, nothing it
// could wait on. A reader that falls more than the ring behind loses the oldest sizes (and is told so).
class SentDatagrams {
public:
    // Called by the sending thread, once per datagram.
    void Add(std::size_t size) {
        const std::uint64_t at = written_.load(std::memory_order_relaxed);
        sizes_[at & Mask] = static_cast<std::uint16_t>(size < 0xFFFF ? size : 0xFFFF);
        written_.store(at + 1, std::memory_order_release);
    }

    // How many were sent so far (any thread).
    std::uint64_t Count() const { return written_.load(std::memory_order_acquire); }

    // Called by the reading thread: appends the sizes sent since its last call to `out`. Returns how many
    // it had to skip because they were overwritten before it came.
    std::uint64_t TakeNew(std::vector<std::uint16_t>& out) {
        const std::uint64_t end = Count();
        std::uint64_t skipped = 0;
        if (end - read_ > Capacity) {
            skipped = end - Capacity - read_;
            read_ = end - Capacity;
        }
        for (; read_ < end; ++read_) out.push_back(sizes_[read_ & Mask]);
        return skipped;
    }

private:
    static constexpr std::uint64_t Capacity = 1u << 16;
    static constexpr std::uint64_t Mask = Capacity - 1;

    std::array<std::uint16_t, Capacity> sizes_{};
    std::atomic<std::uint64_t> written_{0};
    std::uint64_t read_ = 0;  // the reader's alone
};
