#pragma once

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace platform::traffic {

class TrafficManager;

// The light objects of a traffic vehicle, switched by activating them. While `updateLights` is set the kit
// drives the stop lights (on while the vehicle stands) and the blinkers (2 Hz before a turn of more than 30
// degrees) from `lightTimer`; the main lights are the game's, through SetMainLights.
class TrafficVehicleLights : public engine::Component {
public:
    static constexpr float kBlinkPeriod = 0.5f;  // seconds of one on-off cycle

    engine::Ref<engine::GameObject> frontLights;
    engine::Ref<engine::GameObject> reverseLights;
    engine::Ref<engine::GameObject> rearLights;
    engine::Ref<engine::GameObject> stopLights;
    engine::Ref<engine::GameObject> leftBlinker;
    engine::Ref<engine::GameObject> rightBlinker;
    engine::Ref<engine::GameObject> frontLightProjector;
    float lightTimer = 0;
    bool updateLights = true;
    bool isNight = false;

    void SetMainLights(bool on);
    // Front and rear lights on or off (the main-light switch's own work).
    void SetFrontAndRear(bool on);

    // One frame of the kit's light work: the timer, stop lights and blinkers (turn: -1 left, 0 none, 1 right).
    void Step(float seconds, bool standing, int turn);

    void OnEnabled() override;
    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component, frontLights, reverseLights, rearLights, stopLights, leftBlinker, rightBlinker,
                    frontLightProjector, lightTimer, updateLights, isNight);

private:
    TrafficManager* Manager() const;
};

}  // namespace platform::traffic
