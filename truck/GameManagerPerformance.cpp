// The performance part of the root game manager: upgrade levels of the owned truck become extra torque,
// speed, steering help, gear speed, traction, offroad rating and nitro on its vehicle controller.
#include <algorithm>
#include <cmath>

#include "backend/PlayFabManager.h"
#include "core/helpers/NumberFloatManager.h"
#include "core/managers/GameManager.h"
#include "engine/Log.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "truck/PerformanceBars.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace {

// The template's values, read the first time anyone asks; later reads return the same, whatever upgrades
// were applied meanwhile.
const PerformanceBase& BaseOf(VehicleController& rcc) {
    if (!rcc.performanceBase) {
        const auto* properties = rcc.Get<TruckProperties>();
        rcc.performanceBase = PerformanceBase{rcc.engineTorque, rcc.maxspeed, rcc.steerHelperLinearVelStrength,
                                              rcc.gearShiftingDelay, properties ? properties->defaultOffroad : 0};
    }
    return *rcc.performanceBase;
}

void TakeDefaults(GameManager& game, const PerformanceBase& base) {
    game.defaultTorque = base.torque;
    game.defaultSpeed = base.speed;
    game.defaultSteerHelper = base.steerHelper;
    game.defaultGearDelay = base.gearDelay;
    game.defaultOffroad = base.offroad;
}

const MAVO3::Server::Domain::Models::InventoryTruckData* OwnedTruckData(const std::string& itemInstanceId) {
    if (!PlayFabManager::Instance) return nullptr;
    for (const auto& truck : PlayFabManager::Instance->GetPfInventory()->truckList)
        if (truck && truck->ItemInstanceId == itemInstanceId) return truck->inventoryTruckData.get();
    return nullptr;
}

}  // namespace

void GameManager::GetPerformanceValues(const std::string& itemInstanceId) {
    const auto* data = OwnedTruckData(itemInstanceId);
    if (!data) {
        // A truck that is not owned (or not yet in the cache) drives on its template values.
        engine::Log::Warning("GetPerformanceValues: no owned truck " + itemInstanceId);
        ResetExtraPerformanceValues();
        // The reset keeps the nitro level for its other callers; this truck's own level is none, not the
        // level of whichever truck was read before it.
        nitroLevel = 0;
        return;
    }
    engineLevel = data->EngineLevel;
    turboLevel = data->TurboLevel;
    gearboxLevel = data->GearboxLevel;
    tireLevel = data->TireLevel;
    suspensionLevel = data->SuspensionLevel;
    nitroLevel = data->NitroLevel;
    gearLevel = gearboxLevel;
    extraTorque = 500.f * engineLevel + 400.f * turboLevel + 200.f * gearboxLevel;
    extraSpeed = 10.f * engineLevel + 8.f * turboLevel + 8.f * gearboxLevel;
    extraOffroad = static_cast<float>(tireLevel + suspensionLevel);
}

void GameManager::GetDefaultPerformanceValues() {
    if (!rccController) {
        engine::Log::Warning("GetDefaultPerformanceValues: no current truck");
        return;
    }
    TakeDefaults(*this, BaseOf(*rccController));
}

void GameManager::SetPerformanceValues(VehicleController* rcc) {
    if (!rcc) return;
    // From this controller's own template values, not the defaults last read, which may be another model's.
    TakeDefaults(*this, BaseOf(*rcc));

    rcc->engineTorque = defaultTorque + extraTorque;
    rcc->maxspeed = extraSpeed + defaultSpeed;
    rcc->steerHelperLinearVelStrength =
        std::clamp(static_cast<float>(tireLevel + suspensionLevel) / 20.f, 0.f, 1.f) + defaultSteerHelper;
    rcc->gearShiftingDelay = std::clamp(0.1f / static_cast<float>(gearLevel + 1), 0.f, 0.1f) + defaultGearDelay;
    if (auto* properties = rcc->Get<TruckProperties>()) properties->defaultOffroad = extraOffroad + defaultOffroad;
    rcc->tractionHelperStrength = static_cast<float>(tireLevel) / 10.f + 0.1f;
    if (nitroLevel > 0) {
        rcc->useNOS = true;
        rcc->maxNoS = rcc->NoS = static_cast<float>(nitroLevel) * 50.f + 100.f;
    }
}

void GameManager::ResetExtraPerformanceValues() {
    extraSpeed = 0;
    extraOffroad = 0;
    extraTorque = 0;
    engineLevel = 0;
    turboLevel = 0;
    gearboxLevel = 0;
    tireLevel = 0;
    gearLevel = 0;
    suspensionLevel = 0;
}

void GameManager::UpdatePerformanceBars() {
    if (!UIManagerMenu::Instance || !rccController) return;
    const PerformanceBars bars = PerformanceBars::Of(*rccController);
    UIManagerMenu& menu = *UIManagerMenu::Instance;
    const std::pair<engine::Text*, const std::string*> texts[] = {
        {menu.speedText.get(), &bars.speedText},
        {menu.handlingText.get(), &bars.handlingText},
        {menu.offroadText.get(), &bars.offroadText}};
    for (const auto& [text, value] : texts)
        if (text) text->setText(*value);
    const std::pair<engine::Image*, float> fills[] = {
        {menu.speedBar.get(), bars.speedFill}, {menu.handlingBar.get(), bars.handlingFill},
        {menu.offroadBar.get(), bars.offroadFill}};
    for (const auto& [bar, value] : fills)
        if (bar) bar->setFill(value);
}

PerformanceBars PerformanceBars::Of(const VehicleController& rcc) {
    const auto* properties = rcc.Get<TruckProperties>();
    const float offroad = properties ? properties->defaultOffroad : 0;
    PerformanceBars bars;
    bars.speedText =
        NumberFloatManager::NumberWithComma(static_cast<int>(std::trunc(rcc.engineTorque * 0.125f))) + " HP";
    bars.handlingText =
        NumberFloatManager::NumberWithComma(static_cast<int>(std::lround(rcc.steerHelperLinearVelStrength * 100))) +
        " %";
    bars.offroadText = NumberFloatManager::NumberWithComma(static_cast<int>(std::trunc(offroad)) * 5) + " %";
    bars.speedFill = (rcc.maxspeed - 150) / GameManager::maxSpeed;
    bars.handlingFill = rcc.steerHelperLinearVelStrength / GameManager::maxHandling;
    bars.offroadFill = offroad / GameManager::maxOffroad;
    return bars;
}

}  // namespace Jov
