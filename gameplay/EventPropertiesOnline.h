#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "gameplay/StreetEventSettings.h"

namespace Jov {

// An online street event's settings, as the scene editor keeps them. Nothing reads it while the game runs.
class EventPropertiesOnline : public engine::Component, public StreetEventSettings {
public:
    ENGINE_COPYABLE(engine::Component, eventType, eventNo, eventName, cashReward, time, requiredPointsToComplete,
                    requiredMeter, lap, freeMode, driftCheckpointMode, online, cursorForMap, cursorForMiniMap);
};

}  // namespace Jov
