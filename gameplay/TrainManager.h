#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/physics/ITriggerHandler.h"
#include "gameplay/TrafficLight.h"

namespace Jov {

// A level crossing on a trigger across the road. The player entering or leaving starts the light cycle: a
// first colour drawn (31 in 100 start green), then red 20 s, yellow 5 s, green 20 s, yellow 5 s and on; the
// train runs during red, the barriers and the block move with each colour. Colours travel on the bus, so
// every crossing and every crossing light of the loaded scenes follows them.
//
// Guarantee: a crossing runs at most one cycle. A new entry or exit stops the running one before it starts
// another, and disabling the crossing stops it.
class TrainManager : public engine::Component, public engine::ITriggerHandler {
public:
    using TrafficLightColor = TrafficLight::TrafficLightColor;

    static constexpr int kGreenStartBelow = 31;
    static constexpr float kTrainEndZ = -372.7f;
    static constexpr float kBlockDownZ = -200;
    static constexpr float kRedSeconds = 20;
    static constexpr float kGreenSeconds = 20;
    static constexpr float kYellowSeconds = 5;
    static constexpr float kBlockMoveSeconds = 3;
    static constexpr float kBarrierDownSeconds = 5;
    static constexpr float kBarrierSeconds = 2;
    static constexpr float kBarrierUpAngle = 90;

    engine::Ref<engine::Transform> trainTransform;
    engine::Ref<engine::Transform> blockTransform;
    std::vector<engine::Ref<engine::Transform>> barriersTransform;
    std::vector<engine::Ref<TrafficLight>> trafficLight;
    TrafficLightColor previousColor = TrafficLightColor::Red;
    TrafficLightColor currentColor = TrafficLightColor::Red;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void OnTrainSystemRun(engine::Transform* crossing, bool entered);
    // The start of a cycle with the entry's draw (0 to 99) already made.
    void StartCycle(int draw);
    void OnTrafficLightColor(TrafficLightColor color);

    ENGINE_COPYABLE(engine::Component, trainTransform, blockTransform, barriersTransform, trafficLight);

private:
    engine::Routine LightCycle();
    void Raise(TrafficLightColor color);
    void TurnBarriers(float x, float seconds);

    EventHooks _hooks;
    engine::RoutineHandle _cycle;
};

}  // namespace Jov
