/*
 * Collects the truck's wheel transforms on creation and hangs chains on them when the weather is
 * Snowy or SnowyDark, either at start in the game scene or on a weather event. Fitting is a task
 * started without waiting for it: it delays first, then loads one chain at a time. Removal happens
 * at once. Both work on tireList, which must be empty before chains are fitted.
 */
#include "truck/PartKeeperSimple.h"

#include "core/assets/AssetManager.h"
#include "core/events/groups/GamePlay.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/math/Quaternion.h"
#include "models/profile/WeatherCondition.h"
#include "presentation/EnvironmentManagerGame.h"
#include "truck/VehicleController.h"
#include "world/JovSceneManager.h"

namespace Jov {

using MAVO3::Server::Domain::Models::WeatherCondition;

namespace {

bool Snowy(WeatherCondition weather) {
    return weather == WeatherCondition::Snowy || weather == WeatherCondition::SnowyDark;
}

}  // namespace

void PartKeeperSimple::OnCreated() {
    auto* controller = Get<VehicleController>();
    if (!controller) return;
    // The order matters: SetSnowTires turns the chains at odd indexes, so with left before right
    // in each pair, indexes 1 and 3 are the right wheels.
    for (const auto& wheel : {controller->FrontLeftWheelTransform, controller->FrontRightWheelTransform,
                              controller->RearLeftWheelTransform, controller->RearRightWheelTransform})
        wheelPositions.push_back(wheel);
    for (const auto& wheel : controller->ExtraRearWheelsTransform) wheelPositions.push_back(wheel);
}

// Covers snow that is already there when the truck starts, for which no change event need come.
void PartKeeperSimple::OnStarted() {
    const bool gameScene =
        JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == JovSceneType::GameScene;
    if (gameScene && EnvironmentManagerGame::Instance &&
        Snowy(EnvironmentManagerGame::Instance->currentWeatherCondition))
        SetSnowTires(true).Forget();
}

void PartKeeperSimple::OnEnabled() { _hooks.Add(Events::GamePlay::WeatherChanged, {this, &PartKeeperSimple::OnWeatherChanged}); }

void PartKeeperSimple::OnDisabled() {
    _hooks.RemoveAll();
}

void PartKeeperSimple::OnWeatherChanged(WeatherCondition weather) {
    if (Snowy(weather)) {
        SetSnowTires(true).Forget();
        engine::Log::Info("SetSnowTires : True");
    } else {
        RemoveChains();
        engine::Log::Info("SetSnowTires : False");
    }
}

void PartKeeperSimple::RemoveChains() {
    for (const auto& chain : tireList)
        if (chain) engine::World::Destroy(chain.get());
    // The emptied list lets the next snowfall fit chains again, since SetSnowTires gives up while
    // it holds any.
    tireList.clear();
}

// A false value only ends the task after the delay; taking chains off is the work of RemoveChains.
engine::Task<> PartKeeperSimple::SetSnowTires(bool value) {
    // The truck may be gone by the time the wait ends.
    const engine::Ref<PartKeeperSimple> self = this;
    co_await engine::DelayMs{static_cast<double>(kFitDelayMs)};
    if (!self || !value || !tireList.empty() || !AssetManager::Instance) co_return;
    for (std::size_t i = 0; i < wheelPositions.size(); ++i) {
        const engine::Ref<engine::Transform> wheel = wheelPositions[i];
        if (!wheel) continue;
        const engine::Ref<engine::GameObject> chain =
            co_await AssetManager::Instance->InstantiateAsync(kChainAsset, wheel->position(), wheel->rotation());
        if (!self || !chain || !wheel) co_return;
        chain->transform().SetParent(wheel.get());
        chain->transform().setLocalPosition(engine::Vector3::zero());
        // The chain is already a child here, so on a wheel with no other children Child(0) is the
        // chain itself and its scale stays as it was.
        if (wheel->ChildCount() > 0) chain->transform().setLocalScale(wheel->Child(0)->localScale());
        // Every second chain is turned, so the pattern alternates around the truck.
        if (i % 2 == 1) chain->transform().setLocalRotation(engine::Quaternion::Euler(0, 180, 0));
        tireList.push_back(chain);
    }
}

}  // namespace Jov
