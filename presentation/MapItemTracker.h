#pragma once

#include <map>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/resources/Texture.h"

namespace Jov {

// The registry of the map world's items and their icons, one entry per item. It is a plain shared service
// (ServiceLocator), so it outlives every scene; an entry whose item has gone is replaced by the next item
// registered at its address.
class MapItemTracker {
public:
    struct Entry {
        engine::Ref<engine::Transform> item;
        engine::Ref<engine::Texture> icon;
    };
    // By the item's address; the entry's own reference tells whether that item is still the one registered.
    using Items = std::map<const engine::Transform*, Entry>;

    // False, and the first entry stays, when the item is already registered: a second registration is the
    // caller's error.
    bool Subscribe(engine::Transform* item, engine::Texture* icon);
    // Nothing when the item is not registered.
    void UnSubscribe(const engine::Transform* item);

    const Items& StaticMapItems() const { return _items; }
    Items& StaticMapItems() { return _items; }

private:
    Items _items;
};

}  // namespace Jov
