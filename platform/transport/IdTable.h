#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::transport {

// Pointers by id in one flat table: a power of two of slots, at most half of them used, each id
// in the first free slot from its own (the id's low bits) on. Ids handed out one after another land in
// slots of their own, so a look-up is usually one read, without the hashing and the node a general map
// costs per look-up.
template <class T>
class IdTable {
public:
    T* Find(int id) const { return slots_.empty() ? nullptr : slots_[SlotOf(id)].value; }

    // Keeps `value` for `id`, replacing what it had.
    void Insert(int id, T* value) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        const std::size_t i = SlotOf(id);
        if (slots_[i].value == nullptr) ++count_;
        slots_[i] = {id, value};
    }

    void Erase(int id) {
        if (slots_.empty()) return;
        std::size_t hole = SlotOf(id);
        if (slots_[hole].value == nullptr) return;
        slots_[hole] = {};
        --count_;
        // Moves back every later entry of the run that would no longer be found past the hole: one whose
        // own slot is not between the hole and where it sits.
        for (std::size_t i = Next(hole); slots_[i].value != nullptr; i = Next(i)) {
            if (Distance(Home(slots_[i].id), i) >= Distance(hole, i)) {
                slots_[hole] = slots_[i];
                slots_[i] = {};
                hole = i;
            }
        }
    }

private:
    struct Slot {
        int id = 0;
        T* value = nullptr;
    };

    // The slot holding `id`, or the free one where it would go.
    std::size_t SlotOf(int id) const {
        std::size_t i = Home(id);
        while (slots_[i].value != nullptr && slots_[i].id != id) i = Next(i);
        return i;
    }
    std::size_t Home(int id) const { return std::size_t(std::uint32_t(id)) & (slots_.size() - 1); }
    std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }
    std::size_t Distance(std::size_t from, std::size_t to) const { return (to - from) & (slots_.size() - 1); }

    void Grow() {
        std::vector<Slot> old(slots_.empty() ? 16 : slots_.size() * 2);
        old.swap(slots_);
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.value != nullptr) Insert(slot.id, slot.value);
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace platform::transport
