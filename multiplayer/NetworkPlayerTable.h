#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "net/client/component/NetworkPlayer.h"

namespace TorvenNet_::Management::General {

// The network players of the connected clients by connection id, walked in id order.
//
// Every received state of every other player is routed through PlayerOf, thirty-one times a physics step in a
// full room, and everything the routing does next waits for its answer. So beside the entries, kept in one
// array in id order for the readers that walk it, an open-addressed index maps an id straight to its player:
// one probe, or a few after a collision, where a tree walks a chain of nodes that each wait on the one
// before. Players come and go a handful of times per room; each change rebuilds the index.
//
// It reads like an ordered map, but an entry is changed only through insert_or_assign and erase: the index
// holds the players themselves, so they are not handed out for writing. Any change invalidates iterators.
class NetworkPlayerTable {
public:
    using Player = std::shared_ptr<TorvenNet::Client::Component::NetworkPlayer>;
    using value_type = std::pair<std::int32_t, Player>;
    using const_iterator = std::vector<value_type>::const_iterator;

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    const_iterator find(std::int32_t id) const;
    bool contains(std::int32_t id) const { return find(id) != end(); }
    std::size_t count(std::int32_t id) const { return contains(id) ? 1 : 0; }
    // The player of the id; std::out_of_range for an id with no entry.
    const Player& at(std::int32_t id) const;

    // The id's player, or null when it has no entry or an empty one: the routing's lookup.
    TorvenNet::Client::Component::NetworkPlayer* PlayerOf(std::int32_t id) const {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = static_cast<std::uint32_t>(id) & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.id == id && slot.used) return slot.player;
            if (!slot.used) return nullptr;
        }
    }

    // Sets the id's player, adding the entry when there is none; true when it was added.
    bool insert_or_assign(std::int32_t id, Player player);
    // Removes the id's entry; the number removed.
    std::size_t erase(std::int32_t id);
    // Removes the entry and gives the one after it.
    const_iterator erase(const_iterator position);
    void clear();

private:
    struct Slot {
        std::int32_t id = 0;
        bool used = false;
        TorvenNet::Client::Component::NetworkPlayer* player = nullptr;
    };

    void Reindex();

    std::vector<value_type> entries_;
    // A power of two in size, at most half of it used, so that every probe run soon reaches a free slot. Ids
    // are the server's, usually a run of small numbers, which the low bits spread over the slots as they are.
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

}  // namespace TorvenNet_::Management::General
