/*
 * Ties an accessory's item id to the transform it was spawned as, and offers that transform under
 * the common name PlacedPart, as the other spawn records do with their own part.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "world/SpawnRecord.h"

namespace Jov {

// A spawned accessory (console, window, left window, windshield, fan or emoji).
struct CustomizationAccessoryPool : SpawnRecord<CustomizationAccessoryPool> {
    std::string ItemId;
    engine::Ref<engine::Transform> TransformCustomizationAccessory;

    CustomizationAccessoryPool() = default;
    CustomizationAccessoryPool(std::string itemId, engine::Ref<engine::Transform> t)
        : ItemId(std::move(itemId)), TransformCustomizationAccessory(std::move(t)) {}

    const engine::Ref<engine::Transform>& PlacedPart() const { return TransformCustomizationAccessory; }

    // Brings the record back to its default-made state: an empty id and no part.
    void Reset() {
        ItemId.clear();
        TransformCustomizationAccessory.reset();
    }
};

}  // namespace Jov
