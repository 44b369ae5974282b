#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "models/inventory/PaintPartType.h"

namespace MAVO3::Server::Domain::Models {
struct CustomizeBarData;
struct InventoryTruck;
}  // namespace MAVO3::Server::Domain::Models

namespace engine {
class Transform;
}  // namespace engine

namespace Jov {

class SpawnHelper;
class SpawnManager;
class TruckProperties;
struct CustomizationAccessoryPool;
struct TruckPool;

// Puts customisation parts on a shown truck, slot by slot: the paint and colour slots change the truck's
// materials, the wheel, accessory and bar slots place parts from the spawn worker on it, the stance sets its
// wheels. A slot whose target the truck lacks (logged), or whose item the catalogue does not list, is skipped
// and the slots after it still run.
class SpawnCustomizeHelper {
public:
    using PaintColorTable = std::map<MAVO3::Server::Domain::Models::PaintPartType, std::string>;
    using OwnedTruck = std::shared_ptr<const MAVO3::Server::Domain::Models::InventoryTruck>;

    static constexpr const char* kNoLed = "led_000";
    static constexpr const char* kInteriorTextureFolder = "Interior/";
    static constexpr const char* kDefaultInteriorTexture = "Interior/interior_type_000";
    static constexpr const char* kVinylTexture = "_OverlayMainTex";

    SpawnCustomizeHelper(SpawnManager& manager, SpawnHelper& helper) : spawnManager(manager), spawnHelper(helper) {}

    // The catalogue's default parts of the truck's model.
    engine::Task<> ShowPartWithDefault(std::shared_ptr<TruckPool> truck);
    // The parts fitted to the owned truck `it`. Until the owned walk is built the truck wears its model's
    // catalogue defaults; `waitDelay` changes nothing.
    engine::Task<> ShowPartWithInventoryTruck(std::shared_ptr<TruckPool> tp, OwnedTruck /*it*/, bool /*waitDelay*/) {
        co_await ShowPartWithDefault(std::move(tp));
    }

    // ---- paint and colour slots ----

    // The owned truck's fitted paint with the colours of the table, or the catalogue paint of `itemId`. The
    // fitted paint is that of `ownedTruck` when the caller knows which owned truck is shown, else that of the
    // first owned truck of the model.
    engine::Task<> ShowPaint(std::shared_ptr<TruckPool> tp, std::string itemId,
                             std::optional<PaintColorTable> colorDic, OwnedTruck ownedTruck = nullptr);
    // The vinyl's texture streams onto the three paint materials after the call.
    engine::Task<> ShowVinyl(std::shared_ptr<TruckPool> tp, std::string itemId, std::string color);
    engine::Task<> ShowLed(std::shared_ptr<TruckPool> tp, std::string itemId, std::string color);
    engine::Task<> ShowInterior(std::shared_ptr<TruckPool> tp, std::string itemId, std::string color);
    // The truck has no window material to tint: nothing on it changes.
    engine::Task<> ShowWindowTint(std::shared_ptr<TruckPool> tp, std::string itemId, std::string colorHexCode);

    // ---- wheel, accessory and stance slots ----

    // One rim of the set on every wheel, extra rear wheels included; the set becomes the current front line.
    engine::Task<> ShowFrontLine(std::shared_ptr<TruckPool> tp, std::string itemId, std::string color);
    engine::Task<> ShowAccessoryConsole(std::shared_ptr<TruckPool> tp, std::string itemId);
    engine::Task<> ShowAccessoryWindow(std::shared_ptr<TruckPool> tp, std::string itemId);
    engine::Task<> ShowAccessoryLeftWindow(std::shared_ptr<TruckPool> tp, std::string itemId);
    engine::Task<> ShowAccessoryWindshield(std::shared_ptr<TruckPool> tp, std::string itemId);
    engine::Task<> ShowAccessoryFan(std::shared_ptr<TruckPool> tp, std::string itemId);
    engine::Task<> ShowAccessoryEmoji(std::shared_ptr<TruckPool> tp, std::string itemId);
    // Raises Spawn.MyTrucksTruckCustomizeBarBullSpawned once the bar is the current one.
    engine::Task<> ShowBarBull(std::shared_ptr<TruckPool> tp, std::string itemId,
                               std::shared_ptr<MAVO3::Server::Domain::Models::CustomizeBarData> customizeBarData);
    // Body kits and horns change nothing on the truck.
    engine::Task<> ShowBodyKit(std::shared_ptr<TruckPool> tp, std::string itemId);
    engine::Task<> ShowHorn(std::shared_ptr<TruckPool> tp, std::string itemId);
    // Camber and ride height of the four main wheels, from `ownedTruck` when given, else from the first owned
    // truck of the model, else from the catalogue truck; values out of range become 0 and 0.04.
    engine::Task<> ShowTuningStance(std::shared_ptr<TruckPool> tp, OwnedTruck ownedTruck = nullptr);

    SpawnManager& spawnManager;
    SpawnHelper& spawnHelper;

private:
    using AccessoryLoader = engine::Task<std::shared_ptr<CustomizationAccessoryPool>> (SpawnHelper::*)(
        std::string, engine::Vector3, engine::Quaternion, engine::Transform*);
    // An accessory slot: its mount point on the truck, the worker's loader and the manager's current record.
    engine::Task<> ShowAccessory(std::shared_ptr<TruckPool> tp, std::string itemId, const char* slot,
                                 engine::Ref<engine::Transform> TruckProperties::*point, AccessoryLoader load,
                                 std::shared_ptr<CustomizationAccessoryPool> SpawnManager::*current);
};

}  // namespace Jov
