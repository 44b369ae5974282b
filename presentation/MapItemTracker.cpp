/*
 * Registers items by address and tells a repeated registration from an address left behind by a
 * destroyed item.
 */
#include "presentation/MapItemTracker.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Jov {

bool MapItemTracker::Subscribe(engine::Transform* item, engine::Texture* icon) {
    if (!item) return false;
    // An existing entry is left untouched here, so the check below still sees the first
    // registration's reference.
    auto [entry, added] = _items.try_emplace(item, Entry{item, icon});
    if (added) return true;
    if (!entry->second.item) {
        entry->second = Entry{item, icon};
        return true;
    }
    engine::Log::Error("MapItemTracker: " + item->gameObject().name() + " is already registered");
    return false;
}

void MapItemTracker::UnSubscribe(const engine::Transform* item) { _items.erase(item); }

}  // namespace Jov
