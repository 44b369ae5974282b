#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "models/inventory/PaintPartType.h"

#include "models/customize/CustomizeInventoryShop.h"
#include "models/customize/CustomizePurchaseShop.h"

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
struct CustomizationRimPool;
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
    // An equip-cart accessory, bull-bar or body-kit entry of this id empties its slot.
    static constexpr const char* kNone = "none";

    SpawnCustomizeHelper(SpawnManager& manager, SpawnHelper& helper) : spawnManager(manager), spawnHelper(helper) {}

    // ---- the four walks ----
    // Each places its slots one after another and completes once the last is placed (vinyl textures stream
    // in later). A later walk on the same truck changes only the slots it names. A record a walk needs and
    // cannot find (a catalogue truck, a default part, an owned part's data) ends the walk with a SpawnFailure;
    // what was placed before stays.

    // The parts fitted to the owned truck `it`. Without a fitted rim the truck shows its model's catalogue
    // defaults instead, placed before this completes. `waitDelay` changes nothing.
    engine::Task<> ShowPartWithInventoryTruck(std::shared_ptr<TruckPool> tp, OwnedTruck it, bool waitDelay);
    // The owned parts in the garage's equip cart (the first entry of each list); a "none" accessory, bull bar
    // or body kit hides that slot.
    engine::Task<> ShowPartWithCustomizeInventoryShop(
        std::shared_ptr<TruckPool> tp, MAVO3::Server::Domain::Models::CustomizeInventoryShop customizeInventoryShop);
    // The catalogue parts in the garage's buy cart (the first entry of each list).
    engine::Task<> ShowPartWithCustomizeShop(std::shared_ptr<TruckPool> tp,
                                             MAVO3::Server::Domain::Models::CustomizePurchaseShop customizePurchaseShop);
    // The catalogue's default parts of the truck's model; with the showroom open also its body kit.
    engine::Task<> ShowPartWithDefault(std::shared_ptr<TruckPool> tp);
    // The catalogue truck spawned at the pose and dressed in its defaults, for the screens that show a model
    // the player may not own. None when it cannot be shown (the failure is logged under `caller`); a truck
    // that spawned but could not be dressed stays where it stands.
    engine::Task<std::shared_ptr<TruckPool>> ShowCatalogueTruck(std::string itemId, engine::Vector3 position,
                                                                engine::Quaternion rotation, std::string caller);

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
    // Rim i onto wheel i (front-left, front-right, rear-left, rear-right, then extra rear wheels), scaled to
    // the wheel's diameter, the right-hand ones turned about the vertical axis.
    static void FitRims(const CustomizationRimPool& set, const std::vector<engine::Transform*>& wheels,
                        float frontDiameter, float rearDiameter);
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
    using PartShow = engine::Task<> (SpawnCustomizeHelper::*)(std::shared_ptr<TruckPool>, std::string);
    // A cart's rim row: a rim other than the current set's is placed; the current set's rim is only recoloured,
    // so a colour-only change shows without a new set.
    engine::Task<> ShowCartRim(std::shared_ptr<TruckPool> tp, std::string itemId, std::string color);
    // The bull bar with its data naming the same item.
    engine::Task<> ShowBarBullById(std::shared_ptr<TruckPool> tp, std::string itemId);
    // An equip-cart row: nothing without an entry, the slot's pooled objects hidden for "none", else the part.
    engine::Task<> EquipOrHide(std::shared_ptr<TruckPool> tp, std::optional<std::string> itemId,
                               void (SpawnHelper::*hide)(), PartShow show);

    using AccessoryLoader = engine::Task<std::shared_ptr<CustomizationAccessoryPool>> (SpawnHelper::*)(
        std::string, engine::Vector3, engine::Quaternion, engine::Transform*);
    // An accessory slot: its mount point on the truck, the worker's loader and the manager's current record.
    engine::Task<> ShowAccessory(std::shared_ptr<TruckPool> tp, std::string itemId, const char* slot,
                                 engine::Ref<engine::Transform> TruckProperties::*point, AccessoryLoader load,
                                 std::shared_ptr<CustomizationAccessoryPool> SpawnManager::*current);
};

}  // namespace Jov
