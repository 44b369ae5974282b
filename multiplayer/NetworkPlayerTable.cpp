/*
 * Keeps the entries sorted by id and the probe index beside them in step. Lookups that give an
 * entry use a binary search, while the index serves PlayerOf in the header. The index holds raw
 * pointers taken from the entries, so each change to entries_ is followed by a full rebuild or, in
 * clear, by emptying the index.
 */
#include "multiplayer/NetworkPlayerTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace TorvenNet_::Management::General {

namespace {

using Entries = std::vector<NetworkPlayerTable::value_type>;

Entries::const_iterator LowerBound(const Entries& entries, std::int32_t id) {
    return std::lower_bound(entries.begin(), entries.end(), id,
                            [](const NetworkPlayerTable::value_type& entry, std::int32_t key) { return entry.first < key; });
}

}  // namespace

NetworkPlayerTable::const_iterator NetworkPlayerTable::find(std::int32_t id) const {
    const auto found = LowerBound(entries_, id);
    return found != entries_.end() && found->first == id ? found : entries_.end();
}

const NetworkPlayerTable::Player& NetworkPlayerTable::at(std::int32_t id) const {
    const auto found = find(id);
    if (found == end()) throw std::out_of_range("no network player for connection " + std::to_string(id));
    return found->second;
}

bool NetworkPlayerTable::insert_or_assign(std::int32_t id, Player player) {
    // The position is either the id's own entry or the place where a new one keeps the array
    // sorted.
    const auto at = LowerBound(entries_, id);
    const bool added = at == entries_.end() || at->first != id;
    if (added)
        entries_.emplace(at, id, std::move(player));
    else
        entries_[static_cast<std::size_t>(at - entries_.begin())].second = std::move(player);
    // Replacing a player needs this too: the slot still points to the old one.
    Reindex();
    return added;
}

std::size_t NetworkPlayerTable::erase(std::int32_t id) {
    const auto found = find(id);
    if (found == end()) return 0;
    erase(found);
    return 1;
}

NetworkPlayerTable::const_iterator NetworkPlayerTable::erase(const_iterator position) {
    const std::size_t at = static_cast<std::size_t>(position - entries_.begin());
    // The player leaves the table before it is let go, so that whatever its end runs finds the table whole.
    const Player gone = std::move(entries_[at].second);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    Reindex();
    return entries_.begin() + static_cast<std::ptrdiff_t>(at);
}

void NetworkPlayerTable::clear() {
    // As in erase: the players are let go after the table is empty.
    const Entries gone = std::exchange(entries_, {});
    slots_.clear();
    mask_ = 0;
}

void NetworkPlayerTable::Reindex() {
    slots_.clear();
    mask_ = 0;
    if (entries_.empty()) return;
    // Slots are at least twice the entries: 5 entries give 2, 4, 8, then 16, with mask 15.
    std::size_t size = 2;
    while (size < entries_.size() * 2) size *= 2;
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    for (const auto& [id, player] : entries_) {
        // The unsigned cast gives a negative id a valid start too: -1 with mask 15 starts at 15,
        // then wraps to 0.
        std::size_t i = static_cast<std::uint32_t>(id) & mask_;
        while (slots_[i].used) i = (i + 1) & mask_;
        slots_[i] = Slot{id, true, player.get()};
    }
}

}  // namespace TorvenNet_::Management::General
