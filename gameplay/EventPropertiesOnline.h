#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// An online street event's settings, as the scene editor keeps them. Nothing reads it while the game runs.
class EventPropertiesOnline : public engine::Component {
public:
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

    ENGINE_COPYABLE(engine::Component, eventType, eventNo, eventName, cashReward, time, requiredPointsToComplete,
                    requiredMeter, lap, freeMode, driftCheckpointMode, online, cursorForMap, cursorForMiniMap);
};

}  // namespace Jov
