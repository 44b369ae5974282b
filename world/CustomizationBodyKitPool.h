#pragma once

#include "world/SpawnedPartRecord.h"

namespace Jov {

// A spawned body kit.
struct CustomizationBodyKitPool : SpawnedPartRecord {
    using SpawnedPartRecord::SpawnedPartRecord;
    void Reset() { ResetPart(); }
};

}  // namespace Jov
