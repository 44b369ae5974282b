#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "world/SpawnRecordOps.h"
#include "world/UsableTransform.h"

namespace Jov {

// The lights spawned on a bar. Like the rim record it keeps the list it was given, so a reset empties the
// caller's list too.
struct BarLightPool {
    using List = std::vector<UsableTransform>;

    std::string ItemId;
    std::shared_ptr<List> usableTransformList;

    BarLightPool() : usableTransformList(std::make_shared<List>()) {}
    BarLightPool(std::string itemId, std::shared_ptr<List> usableTransforms)
        : ItemId(std::move(itemId)), usableTransformList(std::move(usableTransforms)) {}

    // A shown light is in use; a hidden one is free again.
    void SetActive(bool active) const {
        if (!usableTransformList) return;
        for (UsableTransform& light : *usableTransformList) {
            light.Usable = !active;
            SpawnRecordOps::SetActive(light.Transform, active);
        }
    }
    void SetPoint(const engine::Transform* point) const {
        if (usableTransformList)
            for (const UsableTransform& light : *usableTransformList) SpawnRecordOps::SetPoint(light.Transform, point);
    }
    // The first entry of that light; nothing when none matches (a light gone since is no match).
    void SetUsable(const engine::Transform* t, bool usable) const {
        if (!usableTransformList || !t) return;
        for (UsableTransform& light : *usableTransformList)
            if (light.Transform == t) {
                light.Usable = usable;
                return;
            }
    }

    void Reset() {
        ItemId.clear();
        if (usableTransformList) usableTransformList->clear();
    }
};

}  // namespace Jov
