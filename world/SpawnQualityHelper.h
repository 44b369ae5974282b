#pragma once

#include <string>

namespace Jov {

// Names the model variant of truck interiors and body kits that the spawners put into template paths and
// asset keys.
class SpawnQualityHelper {
public:
    static constexpr const char* kMid = "mid";

    // The variant for the effective quality level.
    static std::string GetQualityForScene();
};

}  // namespace Jov
