/*
 * Keeps the readouts around the minimap up to date from two sources: bus events, hooked up while
 * the panel is enabled, and a per-frame update. A truck spawn stores the truck, takes the night
 * flag from the environment, measures the distance and picks the weather icon. After that the
 * frame update moves the temperature gauge and, while DistanceCheckDue holds, measures again every
 * few seconds. Event handlers and frame update share plain fields such as isEngineStarted, isNight
 * and currentTruck, so the order in which these are set decides what is shown.
 */
#include "ui/gameplay/MiniMapPanel.h"

#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/Time.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/helpers/KMFinderHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/NavigationManager.h"
#include "models/profile/ProfileGame.h"
#include "presentation/EnvironmentManagerGame.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;

// Null both when there is no backend and when the backend holds no game profile, so callers test
// one pointer. It is borrowed from the backend; fetch it again for each use instead of storing it.
const M::ProfileGame* CachedGameProfile() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    return backend ? backend->pfProfile.profileGame.get() : nullptr;
}

}  // namespace

// Night changes the icon for the two sunny conditions only: Sunny gives 0 by day and 8 by night,
// while Rainy gives 2 at either time. The result indexes weatherSprites, so the order of the
// sprites set on the panel has to match these numbers.
std::optional<int> MiniMapPanel::WeatherIconIndex(WeatherCondition condition, bool night) {
    switch (condition) {
        case WeatherCondition::Sunny:
        case WeatherCondition::SunnyClear: return night ? 8 : 0;
        case WeatherCondition::SunnyCloudy: return 1;
        case WeatherCondition::Rainy: return 2;
        case WeatherCondition::LightRainy: return 3;
        case WeatherCondition::Snowy:
        case WeatherCondition::SnowyDark: return 4;
        case WeatherCondition::Dusty: return 5;
        case WeatherCondition::Cloudy: return 6;
        case WeatherCondition::Foggy:
        case WeatherCondition::LessFoggy: return 7;
        case WeatherCondition::None: break;
    }
    return std::nullopt;
}

// ---- lifecycle ----

void MiniMapPanel::OnEnabled() {
    // Enabling twice listens once.
    if (_hooks.empty()) {
        _hooks.Add(Events::JovScene::SceneLoadStarted, {this, &MiniMapPanel::OnSceneLoadStarted});
        _hooks.Add(Events::UIGamePlay::ShowMiniMapPanel, {this, &MiniMapPanel::OnShowMiniMapPanel});
        _hooks.Add(Events::UIGamePlay::SetMiniMapTemperature, {this, &MiniMapPanel::SetMiniMapTemperature});
        _hooks.Add(Events::GamePlay::EnteredCity, {this, &MiniMapPanel::OnEnteredCity});
        _hooks.Add(Events::GamePlay::ExitCity, {this, &MiniMapPanel::OnExitCity});
        _hooks.Add(Events::GamePlay::WeatherChanged, {this, &MiniMapPanel::SetWeatherIcon});
        _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &MiniMapPanel::GameTruckSpawned});
        _hooks.Add(Events::Time::OnSunrise, {this, &MiniMapPanel::OnSunrise});
        _hooks.Add(Events::Time::OnSunset, {this, &MiniMapPanel::OnSunset});
        _hooks.Add(Events::PlayFab::OnFuel, {this, &MiniMapPanel::RefreshFuel});
        _hooks.Add(Events::PlayFab::OnBuyUseFuel, {this, &MiniMapPanel::RefreshFuel});
        _hooks.Add(Events::GamePlay::OnUpdateFuel, {this, &MiniMapPanel::RefreshFuel});
        _hooks.Add(Events::GamePlay::CalculateRemainingKm, {this, &MiniMapPanel::CalculateRemainingKm});
    }
    // Enabling counts as a running engine, so the temperature gauge starts to climb without
    // waiting for a SetMiniMapTemperature event.
    isEngineStarted = true;
    if (engine::Transform* parent = transform().parent()) myParent = parent;
    // A free drive has no delivery target to count down to.
    const M::ProfileGame* game = CachedGameProfile();
    // With no profile at hand the distance readout stays visible; only a profile that says
    // FreeDrive hides it.
    if (kmParent) kmParent->SetActive(!game || game->MissionType != M::MissionType::FreeDrive);
}

void MiniMapPanel::OnDisabled() { _hooks.RemoveAll(); }

// ---- handlers ----

void MiniMapPanel::OnShowMiniMapPanel(bool) { engine::Log::Info("ShowMiniMapPanel"); }

// A warm gauge drops to 0.1 on a start and climbs again from there, while a gauge at 0 stays at 0
// and climbs from the bottom. Switching off changes no fill here: the flag makes OnFrame lower it
// gradually.
void MiniMapPanel::SetMiniMapTemperature(bool on) {
    if (on && temperatureImage && temperatureImage->fill() > 0) temperatureImage->setFill(kTemperatureRestart);
    isEngineStarted = on;
}

void MiniMapPanel::OnEnteredCity(CityType, VillageType) {
    if (maxLimitSpeedText) maxLimitSpeedText->setText(kCitySpeedLimit);
}

void MiniMapPanel::OnExitCity(CityType, VillageType) {
    if (maxLimitSpeedText) maxLimitSpeedText->setText(kRoadSpeedLimit);
}

// Reads isNight at the moment of the call. Sunrise and sunset only change that flag, so the icon
// follows them at the next weather change or truck spawn.
void MiniMapPanel::SetWeatherIcon(WeatherCondition condition) {
    const std::optional<int> index = WeatherIconIndex(condition, isNight);
    // A scene with fewer icons than conditions keeps the icon it shows.
    if (!index || !weatherImage || *index >= static_cast<int>(weatherSprites.size())) return;
    weatherImage->setSprite(weatherSprites[static_cast<std::size_t>(*index)].get());
}

void MiniMapPanel::GameTruckSpawned(TruckPool& truckPool) {
    // Stored before CalculateRemainingKm runs, since that method chooses its branch by whether a
    // truck is present. The optional holds its own TruckPool object, which OnSceneLoadStarted
    // clears again.
    currentTruck = truckPool;
    // Has to come before SetWeatherIcon below, which picks the sunny icon by this flag. Without an
    // environment manager it counts as day.
    isNight = EnvironmentManagerGame::Instance && EnvironmentManagerGame::Instance->SkyClockAtNight();
    CalculateRemainingKm();
    if (EnvironmentManagerGame::Instance) SetWeatherIcon(EnvironmentManagerGame::Instance->currentWeatherCondition);
    if (fuelImage) fuelImage->setFill(1);
}

void MiniMapPanel::SetFuelImage(bool full) {
    if (fuelImageFull) fuelImageFull->setEnabled(full);
    if (fuelImageLow) fuelImageLow->setEnabled(!full);
}

// ---- distance ----

void MiniMapPanel::CalculateRemainingKm() {
    // Zero means that no kept value is in use. It becomes nonzero again only in the branch below
    // where a measurement yields 0 and the previous distance stands in for it.
    distance = 0;
    NavigationManager* navigation = NavigationManager::Instance.get();
    FromTargetPosition ends;
    int d = 0;
    // The very first call measures from the trailer and needs no truck. Later calls take the other
    // branches, which need a spawned truck with its RCC set before they measure.
    if (firstCheck) {
        firstCheck = false;
        // Without the navigation there is nothing to measure, and the texts stay as they are.
        if (!navigation) return;
        ends = navigation->GetFromTrailerTargetDropPosition();
        d = Helper::KMFinderHelper::GetRemainingKm(ends.fromPosition, ends.targetPosition);
        oldDistance = d;
    } else if (!currentTruck) {
        // With no truck the route ends are reset to defaults, but ftp still holds a value. The
        // distance check then waits on the truck alone, and the texts keep their last reading.
        ftp = FromTargetPosition{};
        distanceCheck = true;
        return;
    } else if (currentTruck->RCC) {
        if (!navigation) return;
        ends = navigation->GetFromPLayerTrailerTargetDropPosition();
        d = Helper::KMFinderHelper::GetRemainingKm(ends.fromPosition, ends.targetPosition);
        // A result of 0 is taken as no measurement, and the last distance is shown instead. For
        // example, after a reading of 4200 a 0 gives d = 4200 and distance = 4200, so the text
        // stays at 4 KM.
        if (d == 0) {
            d = oldDistance;
            distance = d;
        }
        oldDistance = d;
    }
    ftp = ends;
    distanceCheck = true;
    // Still 0 when nothing has been measured so far, or when the truck has no RCC. The texts are
    // then left alone instead of showing 0.
    if (d == 0) return;
    ShowRemainingDistance(d);
}

// Kilometres are cut, not rounded: 999 shows "999 M", 1000 shows "1 KM" and 1999 still shows "1
// KM".
void MiniMapPanel::ShowRemainingDistance(int metres) {
    const bool inMetres = metres < 1000;
    if (kmValueText) kmValueText->setText(std::to_string(inMetres ? metres : metres / 1000));
    if (kmText) kmText->setText(inMetres ? "M" : "KM");
}

// ---- every frame ----

bool MiniMapPanel::DistanceCheckDue() const {
    const M::ProfileGame* game = CachedGameProfile();
    // The tests on game and currentTruck come before their members are read, so the order within
    // this chain matters. The parent's name is compared as text, so renaming the driving screen
    // object stops the periodic measuring.
    return distanceCheck && ftp && isEngineStarted && myParent && myParent->gameObject().name() == kDrivingScreenName &&
           game && game->ProfileGameState == M::ProfileGameState::InGame && currentTruck && currentTruck->RCC;
}

void MiniMapPanel::OnFrame() {
    const float dt = static_cast<float>(engine::Time::frameDelta());
    // Moves at a steady rate towards 0.5 with the engine on, or 0 with it off. At the default
    // speed of 0.05 per second, a restart at 0.1 takes 8 seconds to reach 0.5.
    if (temperatureImage)
        temperatureImage->setFill(engine::Mathf::MoveTowards(
            temperatureImage->fill(), isEngineStarted ? kTemperatureRunning : 0, temperatureSpeed * dt));
    // While the check is not due the countdown stands still, and it resumes from the same value
    // later.
    if (!DistanceCheckDue()) return;
    distanceCheckTime -= dt;
    if (distanceCheckTime <= 0) {
        distanceCheckTime = kDistanceCheckSeconds;
        CalculateRemainingKm();
    }
    // Runs after a possible new measurement, which may have cleared distance. It therefore repeats
    // a kept value only while the latest measurement found none.
    if (distance != 0) ShowRemainingDistance(distance);
}

}  // namespace Jov
