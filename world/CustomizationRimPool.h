#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "world/SpawnRecordOps.h"

namespace Jov {

// A spawned rim set, one rim object per wheel. The record keeps the very list it was given (the spawn worker
// holds it too), so a reset empties that list for everyone holding it.
struct CustomizationRimPool {
    using List = std::vector<engine::Ref<engine::Transform>>;

    std::string ItemId;
    std::shared_ptr<List> TransformList;

    CustomizationRimPool() : TransformList(std::make_shared<List>()) {}
    CustomizationRimPool(std::string itemId, std::shared_ptr<List> transforms)
        : ItemId(std::move(itemId)), TransformList(std::move(transforms)) {}

    void SetActive(bool active) const {
        if (TransformList)
            for (const auto& rim : *TransformList) SpawnRecordOps::SetActive(rim, active);
    }
    // Every rim to the one point.
    void SetPoint(const engine::Transform* point) const {
        if (TransformList)
            for (const auto& rim : *TransformList) SpawnRecordOps::SetPoint(rim, point);
    }

    void Reset() {
        ItemId.clear();
        if (TransformList) TransformList->clear();
    }
};

}  // namespace Jov
