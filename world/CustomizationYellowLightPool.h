#pragma once

#include "truck/BarProperties.h"
#include "world/SpawnedPartRecord.h"

namespace Jov {

// A spawned yellow light. It carries a bar holder slot like the bar records; no spawn sets it, and a reset
// leaves it as it is.
struct CustomizationYellowLightPool : SpawnedPartRecord {
    engine::Ref<::Jov::BarProperties> BarProperties;

    using SpawnedPartRecord::SpawnedPartRecord;
    void Reset() { ResetPart(); }
};

}  // namespace Jov
