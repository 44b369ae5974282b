#pragma once

#include <string>
#include <utility>

#include "truck/BarProperties.h"
#include "world/SpawnedPartRecord.h"

namespace Jov {

// A spawned bull bar with the bar's holder of light mounts. A reset forgets the bar but keeps its holder:
// the lights fitted to it are looked up through the record afterwards.
struct CustomizationBarPool : SpawnedPartRecord {
    engine::Ref<::Jov::BarProperties> BarProperties;

    CustomizationBarPool() = default;
    CustomizationBarPool(std::string itemId, engine::Ref<engine::Transform> t, engine::Ref<::Jov::BarProperties> bp)
        : SpawnedPartRecord(std::move(itemId), std::move(t)), BarProperties(std::move(bp)) {}

    void Reset() { ResetPart(); }
};

}  // namespace Jov
