#pragma once

#include <string>
#include <utility>

#include "engine/Ref.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "world/SpawnRecord.h"

namespace Jov {

// A spawned truck: its catalogue item id, the vehicle controller on the truck's root object and the truck's
// properties holder. The record refers to the truck and never owns it: a reset forgets the truck and leaves
// it standing.
struct TruckPool : SpawnRecord<TruckPool> {
    std::string ItemId;
    engine::Ref<VehicleController> RCC;
    engine::Ref<::Jov::TruckProperties> TruckProperties;

    TruckPool() = default;
    TruckPool(std::string itemId, engine::Ref<VehicleController> rcc,
              engine::Ref<::Jov::TruckProperties> truckProperties)
        : ItemId(std::move(itemId)), RCC(std::move(rcc)), TruckProperties(std::move(truckProperties)) {}

    // Where cameras look at the truck: its root; none once the truck is gone or forgotten.
    engine::Transform* cameraPoint() const { return RCC ? &RCC->transform() : nullptr; }

    const engine::Ref<VehicleController>& PlacedPart() const { return RCC; }

    void Reset() {
        RCC.reset();
        TruckProperties.reset();
        ItemId.clear();
    }
};

}  // namespace Jov
