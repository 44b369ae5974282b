#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "gameplay/StreetEventSettings.h"

namespace Jov {

// The street event a challenge object offers (its trigger is tagged "event" or "speedCamera"): its kind
// ("SprintRace" for a sprint race), level, reward and targets. The object's pose is the event's start pose.
//
// When it first starts it takes its cash reward from the title content's event-level list, under its kind's
// name ("DriftX" for "DriftExtreme"), "No", its number, "_" and its level; with no such row the scene value
// stays. The reward is the client's own figure, as the backend takes it. `online` only marks the event for the
// scene editor's drawing (a sphere of radius 2); the game does not read it.
class EventProperties : public engine::Component, public StreetEventSettings {
public:
    static constexpr const char* kSprintRace = "SprintRace";

    int EventLevel = 0;
    bool once = false;
    int eventInheritNo = 0;
    std::vector<std::string> racerNames;
    std::vector<std::string> racerCars;

    void OnStarted() override;

    // The event's name and its cash reward from the title content.
    void InitProperties();
    // The key of the event's row in the event-level list.
    static std::string RewardKey(const std::string& eventType, const std::string& eventNo, int level);

    ENGINE_COPYABLE(engine::Component, EventLevel, eventType, eventNo, eventName, cashReward, time,
                    requiredPointsToComplete, requiredMeter, lap, freeMode, driftCheckpointMode, online, once,
                    cursorForMap, cursorForMiniMap, eventInheritNo, racerNames, racerCars);
};

}  // namespace Jov
