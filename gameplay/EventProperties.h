#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// The street event a challenge object offers: its kind ("SprintRace" for a sprint race), level, reward and
// targets. The object's pose is the event's start pose.
class EventProperties : public engine::Component {
public:
    static constexpr const char* kSprintRace = "SprintRace";

    int EventLevel = 0;
    std::string eventType;
    std::string eventNo;
    std::string eventName;
    int cashReward = 0;
    float time = 0;
    int requiredPointsToComplete = 0;
    float requiredMeter = 0;
    std::vector<std::string> racerNames;
    std::vector<std::string> racerCars;

    ENGINE_COPYABLE(engine::Component, EventLevel, eventType, eventNo, eventName, cashReward, time,
                    requiredPointsToComplete, requiredMeter, racerNames, racerCars);
};

}  // namespace Jov
