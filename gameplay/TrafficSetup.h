#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/resources/Template.h"
#include "models/profile/WeatherCondition.h"

namespace engine {
struct Contact;
}

namespace platform::traffic {
class TrafficManager;
class TrafficVehicle;
class TrafficVehicleLights;
}  // namespace platform::traffic

namespace Jov {

// The game scene's AI traffic: when first active it makes the "TrafficManager" object, hands its manager to
// the gameplay UI and, offline only, fills the kit's pool around the main camera. Online no traffic runs.
//
// It sets every hook of the kit the game changes: density changes are refused in the menu scene; the player
// is the main camera until the kit has one, and the spawner's current truck for index -1; a vehicle takes the
// weather and the night of the game environment (without one it keeps what it had); two cars that crash far
// (over 100 units) from the truck drop 15 units out of the road instead of standing there.
class TrafficSetup : public engine::Component {
public:
    static constexpr int kLowQualityVehicles = 18;
    static constexpr float kFarCrashDistance = 100;
    static constexpr float kFarCrashDrop = 15;
    static constexpr const char* kManagerObjectName = "TrafficManager";

    engine::Ref<engine::Transform> playerTransform;
    int numberOfVehicles = 18;
    std::vector<engine::Ref<engine::Template>> vehiclePool;
    float addDistance = 50;
    float removeDistance = 300;
    float greenLightTime = 10;
    float yellowLightTime = 2;
    engine::Ref<engine::GameObject> trafficManagerObject;

    platform::traffic::TrafficManager* Manager() const;

    // GamePlay.UpdateNumberOfVehicle: negative for the full number, else half of it.
    void UpdateNumberOfVehicle(int count);

    // The kit's hooks the game sets, also for a manager made elsewhere.
    static void SetHooks(platform::traffic::TrafficManager& manager);
    // Reads the night from the game environment's clock (when there is one), then the projector, front and rear
    // lights follow it.
    static void ApplyNightRule(platform::traffic::TrafficVehicleLights& lights);
    // The night flag, and the projector, front and rear lights on by night and off by day.
    static void ShowNight(platform::traffic::TrafficVehicleLights& lights, bool night);
    // Everything off, the kit's light work on, then the night rule.
    static void LightsSetUp(platform::traffic::TrafficVehicleLights& lights);
    static void OnVehicleInitialised(platform::traffic::TrafficVehicle& vehicle);
    static void OnCollision(platform::traffic::TrafficVehicle& vehicle, const engine::Contact& contact);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component, playerTransform, numberOfVehicles, vehiclePool, addDistance, removeDistance,
                    greenLightTime, yellowLightTime);

private:
    EventHooks _hooks;
};

// What a traffic vehicle holds for the game: the weather it was set up under, and its lights following sunrise
// and sunset while the vehicle is enabled (a pooled car hears neither).
class TrafficVehicleGame : public engine::Component {
public:
    MAVO3::Server::Domain::Models::WeatherCondition weatherCondition =
        MAVO3::Server::Domain::Models::WeatherCondition::None;

    void OnEnabled() override;
    void OnDisabled() override;

    ENGINE_COPYABLE(engine::Component, weatherCondition);

private:
    void OnSunrise();
    void OnSunset();
    void SwitchLights(bool night);
    EventHooks _hooks;
};

}  // namespace Jov
