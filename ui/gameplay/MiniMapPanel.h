#pragma once

#include <optional>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Ref.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/SceneInstance.h"
#include "gameplay/FromTargetPosition.h"
#include "models/profile/WeatherCondition.h"
#include "models/world/CityType.h"
#include "models/world/VillageType.h"
#include "ui/framework/JovPanel.h"
#include "world/JovSceneType.h"
#include "world/TruckPool.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace Jov {

// The frame around the minimap on the driving screen: the engine-temperature gauge, the fuel gauge, the
// weather icon, the speed limit and the distance left to the delivery target. The map picture inside is the
// map camera's; this frame only fills the readouts around it, from bus events and its own per-frame update.
//
// The fuel gauge is filled at each truck spawn and otherwise stays as it is: the fuel events reach the frame
// and change nothing on it.
class MiniMapPanel : public JovPanel {
public:
    using WeatherCondition = MAVO3::Server::Domain::Models::WeatherCondition;

    // The gauge's range while the engine runs, and where a restarted engine puts a warm gauge back to.
    static constexpr float kTemperatureRunning = 0.5f;
    static constexpr float kTemperatureRestart = 0.1f;
    static constexpr float kDistanceCheckSeconds = 3.5f;
    // The frame counts distance only where it sits on the driving screen of this name.
    static constexpr const char* kDrivingScreenName = "GamePlayPanel";
    static constexpr const char* kCitySpeedLimit = "50";
    static constexpr const char* kRoadSpeedLimit = "120";
    static constexpr int kWeatherSpriteCount = 9;

    // The weather icon's index in `weatherSprites`; none for a condition without an icon.
    static std::optional<int> WeatherIconIndex(WeatherCondition condition, bool night);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { OnDisabled(); }
    void OnFrame() override;

    // The distance left to the delivery target, measured again from the navigation's route ends.
    void CalculateRemainingKm();
    // Metres below 1000, whole kilometres from 1000.
    void ShowRemainingDistance(int metres);
    void SetFuelImage(bool full);

    engine::Ref<engine::Image> fuelImage;
    engine::Ref<engine::Image> temperatureImage;
    engine::Ref<engine::Text> maxLimitSpeedText;
    engine::Ref<engine::Image> weatherImage;
    std::vector<engine::Ref<engine::Sprite>> weatherSprites;
    engine::Ref<engine::Image> fuelImageFull;
    engine::Ref<engine::Image> fuelImageLow;
    engine::Ref<engine::GameObject> kmParent;
    engine::Ref<engine::Text> kmValueText;
    engine::Ref<engine::Text> kmText;
    // Gauge fill units per second.
    float temperatureSpeed = 0.05f;

    bool isEngineStarted = true;
    bool isNight = false;
    // A distance has been measured once.
    bool distanceCheck = false;
    // The last distance kept when a measurement found none (metres).
    int distance = 0;
    // The last distance measured or kept (metres).
    int oldDistance = 0;
    bool firstCheck = true;
    // The route ends last measured.
    std::optional<FromTargetPosition> ftp;
    std::optional<TruckPool> currentTruck;
    engine::Ref<engine::Transform> myParent;
    float distanceCheckTime = kDistanceCheckSeconds;

private:
    using CityType = MAVO3::Server::Domain::Models::CityType;
    using VillageType = MAVO3::Server::Domain::Models::VillageType;

    void OnSceneLoadStarted(JovSceneType, engine::LoadHandle<engine::SceneInstance>) { currentTruck.reset(); }
    void OnShowMiniMapPanel(bool);
    void SetMiniMapTemperature(bool on);
    void OnEnteredCity(CityType, VillageType);
    void OnExitCity(CityType, VillageType);
    void SetWeatherIcon(WeatherCondition condition);
    void GameTruckSpawned(TruckPool& truckPool);
    void OnSunrise() { isNight = false; }
    void OnSunset() { isNight = true; }
    // The gauge follows the truck spawn only; a fuel change leaves the frame as it is.
    void RefreshFuel() {}
    // Whether the per-frame distance check runs: measured before, the engine on, on the driving screen, in a
    // game under way, with the truck and its controller there.
    bool DistanceCheckDue() const;

    EventHooks _hooks;
};

}  // namespace Jov
