#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "gameplay/EventProperties.h"

namespace Jov {

// The game scene's UI manager. The gameplay screens come with the gameplay UI; for now it holds what the
// other subsystems call on it, the player's steering sensitivities, and when it starts puts the player's
// truck in the scene and gives the world-ready handshake.
class UIManagerGamePlay : public engine::Component {
public:
    static inline engine::Ref<UIManagerGamePlay> Instance;

    // The local preferences of the three sensitivities, and what a missing or 0 one becomes.
    static constexpr const char* kTiltSensitivityKey = "TiltSensitivity";
    static constexpr const char* kArrowSensitivityKey = "ArrowSensitivity";
    static constexpr const char* kSteeringWheelSensitivityKey = "SteeringWheelSensitivity";
    static constexpr float kDefaultTiltSensitivity = 4;
    static constexpr float kDefaultArrowSensitivity = 1;
    static constexpr float kDefaultSteeringWheelSensitivity = 1;

    // Publishes the instance and reads the sensitivities.
    void OnCreated() override;
    // The truck spawn starts, then at once the world-ready handshake for cell (0,0): the truck already stands
    // at its spawn point when the world answers, its parts and announcement may follow.
    void OnStarted() override;

    // Where the player's truck is placed.
    engine::Ref<engine::Transform> carSpawnPoint;
    // The player's truck, set by the spawn.
    engine::Ref<engine::GameObject> currentDrivingCar;
    float tiltSensitivity = kDefaultTiltSensitivity;
    float arrowSensitivity = kDefaultArrowSensitivity;
    float steeringWheelSensitivity = kDefaultSteeringWheelSensitivity;

    // Hides the VIP-only blocks of the gameplay screen; records the call until those screens exist.
    void DisableVipBlocks() { ++disableVipBlocksCalls; }
    int disableVipBlocksCalls = 0;

    // The property screen hears of a bought property; records the call until that screen exists.
    void PropertyBoughtSuccess() { ++propertyBoughtSuccessCalls; }
    int propertyBoughtSuccessCalls = 0;
    // The object that carries the weapon shop (a GunShopPanel component).
    engine::Ref<engine::GameObject> GunShopPanel;
    // The overlay shown while an area scene loads; whoever leaves the area's trigger hides it.
    engine::Ref<engine::GameObject> mapLoadingParent;
    // The gameplay canvas: the cameras put it behind the start-up cover while the scene settles.
    engine::Ref<engine::Canvas> rootCanvas;
    // The cab's window buttons, shown only in the cab camera.
    engine::Ref<engine::GameObject> windowButtonsParent;
    // The street event under way; none before the first.
    engine::Ref<EventProperties> eventProperties;
};

}  // namespace Jov
