#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// Puts a street event's map icon over it when it first starts: the template "Events/Icons/" + the icon's name,
// at the spawner's position, unturned, as its child. A jump-X icon's label reads the event's distance ("20M"),
// a speed camera's the camera's limit in the unit the driving screen shows ("80KMH", "50MPH").
class EventIconSpawner : public engine::Component {
public:
    static constexpr const char* kFolder = "Events/Icons/";
    static constexpr const char* kJumpXIcon = "JumpXIcon";
    static constexpr const char* kSpeedCameraIcon = "SpeedCameraIcon";

    std::string iconNameToSpawn;

    void OnStarted() override;

    // The labels as the icons show them.
    static std::string JumpXLabel(float requiredMeter);
    static std::string SpeedCameraLabel(float requiredSpeed, float mileMultiplier, const std::string& unitName);

    ENGINE_COPYABLE(engine::Component, iconNameToSpawn);
};

}  // namespace Jov
