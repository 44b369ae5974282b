#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "truck/TruckPressButton.h"

namespace Jov {

class MissionManager;
class TruckProperties;

// A gas control of the scene. Its press only starts the engine of a truck that has just been placed; the
// pedal itself goes through the driving screen's events.
class GasButton : public TruckPressButton {
public:
    void OnStarted() override;
    void OnPress(bool pressing) override;

    engine::Ref<engine::Transform> gasSpritePivot;
    static inline bool pressed = false;  // feeds nothing
    float input = 0;                     // feeds nothing
    engine::Ref<MissionManager> missionManager;
    engine::Ref<TruckProperties> scp;
    float direction = 0;  // feeds nothing

    ENGINE_COPYABLE(engine::Component, gasSpritePivot);
};

}  // namespace Jov
