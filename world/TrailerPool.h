#pragma once

#include <string>
#include <utility>

#include "truck/TrailerTruck.h"
#include "world/SpawnedPartRecord.h"

namespace Jov {

// A spawned trailer: its root and the trailer's own component.
struct TrailerPool : SpawnedPartRecord {
    engine::Ref<TrailerTruck> trailerTruck;

    TrailerPool() = default;
    TrailerPool(std::string itemId, engine::Ref<engine::Transform> t, engine::Ref<TrailerTruck> trailer)
        : SpawnedPartRecord(std::move(itemId), std::move(t)), trailerTruck(std::move(trailer)) {}

    void Reset() {
        ResetPart();
        trailerTruck.reset();
    }
};

}  // namespace Jov
