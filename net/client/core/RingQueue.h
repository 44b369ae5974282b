#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace TorvenNet::Client::Core {

// A first-in first-out queue in one ring of slots that doubles when full and never shrinks: a copy that
// takes one state and gives one back every step reuses the same slots, where a deque would give its blocks
// back and ask for new ones every few states. Elements are built on push_back and destroyed on pop_front
// and clear, as a deque's are.
template <class T>
class RingQueue {
public:
    RingQueue() = default;
    RingQueue(const RingQueue& other) {
        Reserve(other.size_);
        for (std::size_t i = 0; i < other.size_; ++i) push_back(other.At(i));
    }
    RingQueue(RingQueue&& other) noexcept
        : slots_(std::exchange(other.slots_, nullptr)),
          capacity_(std::exchange(other.capacity_, 0)),
          head_(std::exchange(other.head_, 0)),
          size_(std::exchange(other.size_, 0)) {}
    // Copies and moves alike: the argument is built first, then the two swap.
    RingQueue& operator=(RingQueue other) noexcept {
        std::swap(slots_, other.slots_);
        std::swap(capacity_, other.capacity_);
        std::swap(head_, other.head_);
        std::swap(size_, other.size_);
        return *this;
    }
    ~RingQueue() { Release(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& front() { return At(0); }
    const T& front() const { return At(0); }

    void push_back(const T& value) {
        if (size_ == capacity_) return GrowAndPush(value);
        ::new (static_cast<void*>(Slot(size_))) T(value);
        ++size_;
    }
    void pop_front() {
        std::destroy_at(Slot(0));
        // A queue that empties starts again at its first slot: one state in and one out every step then
        // keeps using the one slot, which stays in the cache, where walking the ring would touch them all.
        head_ = --size_ == 0 ? 0 : (head_ + 1) & (capacity_ - 1);
    }
    // Empties the queue and keeps its slots.
    void clear() {
        while (size_ > 0) pop_front();
        head_ = 0;
    }

private:
    // A power of two, so that a slot's place wraps with a mask.
    static constexpr std::size_t kFirstCapacity = 4;

    // Apart from push_back, which every received state goes through, so that the growth stays out of its path.
    [[gnu::noinline]] void GrowAndPush(const T& value) {
        // The value may be one of the elements the growth moves.
        T copy(value);
        Reserve(capacity_ == 0 ? kFirstCapacity : capacity_ * 2);
        ::new (static_cast<void*>(Slot(size_))) T(std::move(copy));
        ++size_;
    }
    T* Slot(std::size_t index) const { return slots_ + ((head_ + index) & (capacity_ - 1)); }
    T& At(std::size_t index) const { return *std::launder(Slot(index)); }

    // Moves the elements, oldest first, into `capacity` new slots (a power of two, not below size_).
    void Reserve(std::size_t capacity) {
        if (capacity <= capacity_) return;
        std::size_t slots = kFirstCapacity;
        while (slots < capacity) slots *= 2;
        T* moved = std::allocator<T>().allocate(slots);
        std::size_t built = 0;
        try {
            for (; built < size_; ++built) ::new (static_cast<void*>(moved + built)) T(std::move_if_noexcept(At(built)));
        } catch (...) {
            // A copy that throws leaves the queue as it was.
            std::destroy(moved, moved + built);
            std::allocator<T>().deallocate(moved, slots);
            throw;
        }
        for (std::size_t i = 0; i < size_; ++i) std::destroy_at(Slot(i));
        if (slots_) std::allocator<T>().deallocate(slots_, capacity_);
        slots_ = moved;
        capacity_ = slots;
        head_ = 0;
    }
    void Release() {
        clear();
        if (slots_) std::allocator<T>().deallocate(slots_, capacity_);
        slots_ = nullptr;
        capacity_ = 0;
    }

    T* slots_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace TorvenNet::Client::Core
