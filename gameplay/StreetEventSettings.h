#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// The settings a street event's marker carries, offline and online alike: its kind and number, reward, targets,
// options and its map and minimap markers.
struct StreetEventSettings {
    std::string eventType;
    std::string eventNo;
    std::string eventName;
    int cashReward = 0;
    float time = 0;
    int requiredPointsToComplete = 0;
    float requiredMeter = 0;
    int lap = 0;
    bool freeMode = false, driftCheckpointMode = false, online = false;
    engine::Ref<engine::GameObject> cursorForMap, cursorForMiniMap;
};

}  // namespace Jov
