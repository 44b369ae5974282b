#include "world/SpawnCustomizeHelper.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "backend/CustomizeRequestMapping.h"
#include "backend/PlayFabManager.h"
#include "core/assets/AssetManager.h"
#include "core/events/groups/Spawn.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/WheelCollider.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Projector.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Texture.h"
#include "models/customize/CustomizeBarData.h"
#include "models/economy/EconomyPaint.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/EconomyTruckData.h"
#include "models/economy/EconomyVinyl.h"
#include "models/economy/EconomyWindowTint.h"
#include "models/inventory/InventoryPaint.h"
#include "models/inventory/InventoryPaintData.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "world/CustomizationAccessoryPool.h"
#include "world/InvariantFloat.h"
#include "world/SpawnFailure.h"
#include "world/SpawnHelper.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using engine::Color;
using engine::Material;
using engine::Task;
using engine::Vector3;

namespace {

constexpr const char* kMetallic = "_Metallic";
constexpr const char* kGlossiness = "_Glossiness";
constexpr const char* kReflectionGlossiness = "_ReflectionGlossiness";
// A softness of this much or more gives the glossiest custom paint.
constexpr float kFullSoftness = 2.9f;
constexpr float kCatalogueGloss = 0.96f;
constexpr float kMetallicPaint = 0.9f;
constexpr const char* kWhite = "FFFFFF";
// Ride height and camber bounds; what lies outside falls back to the lowest height and an upright wheel.
constexpr float kMinHeight = 0.04f, kMaxHeight = 0.28f;
constexpr float kMinCamber = 0, kMaxCamber = 15;

std::optional<Color> ParseColor(const std::string& hex) {
    Color parsed;
    if (Color::TryParseHtmlString("#" + hex, parsed)) return parsed;
    return std::nullopt;
}

std::string TruckName(const TruckPool* tp) { return tp ? tp->ItemId : std::string(); }

// A slot whose target the truck lacks is skipped; the walk goes on with the next slot.
void LogMissing(const char* slot, const TruckPool* tp, const std::string& what) {
    engine::Log::Warning(std::string(slot) + ": " + TruckName(tp) + " has no " + what + "; the slot is skipped");
}

PF_Inventory* Inventory() { return PlayFabManager::Instance ? &PlayFabManager::Instance->pfInventory : nullptr; }
PF_Economy* Economy() { return PlayFabManager::Instance ? &PlayFabManager::Instance->pfEconomy : nullptr; }

// The first store entry of the list that sells `itemId`, as its kind K; none when the catalogue lacks it.
template <class K, class List>
std::shared_ptr<K> CatalogueItem(const List& list, const std::string& itemId) {
    for (const auto& entry : list)
        if (entry && PF::FirstItemIdOf(*entry) == itemId) return M::AsEconomyKind<K>(entry->EconomyItemList->front());
    return nullptr;
}

// The owned truck the caller named, else the first owned truck of the shown model.
SpawnCustomizeHelper::OwnedTruck OwnedTruckOf(const TruckPool& tp, SpawnCustomizeHelper::OwnedTruck known) {
    if (known) return known;
    if (PF_Inventory* inventory = Inventory())
        for (const auto& truck : inventory->truckList)
            if (truck && truck->ItemId == tp.ItemId) return truck;
    return nullptr;
}

// The three body paint zones, or none (logged) when the truck lacks one of them.
std::optional<std::vector<Material*>> BodyPaints(const char* slot, const TruckPool* tp) {
    TruckProperties* properties = tp ? tp->TruckProperties.get() : nullptr;
    if (!properties) {
        LogMissing(slot, tp, "TruckProperties");
        return std::nullopt;
    }
    const std::pair<Material*, const char*> zones[] = {{properties->bodyMaterial.get(), SpawnHelper::kBodyPaint},
                                                       {properties->hoodMaterial.get(), SpawnHelper::kHoodPaint},
                                                       {properties->roofMaterial.get(), SpawnHelper::kRoofPaint}};
    std::vector<Material*> paints;
    for (const auto& [material, name] : zones) {
        if (!material) {
            LogMissing(slot, tp, std::string(name) + " material");
            return std::nullopt;
        }
        paints.push_back(material);
    }
    return paints;
}

float Softness(const SpawnCustomizeHelper::PaintColorTable& table, M::PaintPartType part) {
    const auto found = table.find(part);
    return found == table.end() ? 0.f : ParseInvariantFloat(found->second).value_or(0.f);
}

void PaintCustom(Material& material, Color color, float softness) {
    const float gloss = std::clamp(softness / kFullSoftness, 0.f, 1.f);
    material.SetColor(Material::kMainColor, color);
    material.SetFloat(kMetallic, 0);
    material.SetFloat(kGlossiness, gloss + 0.6f);
    material.SetFloat(kReflectionGlossiness, gloss + 0.65f);
}

// The catalogue paint of `itemId` by its finish; matte and unset finishes change nothing.
void PaintFromCatalogue(const std::vector<Material*>& paints, const std::string& itemId, const char* solidLine,
                        const char* metallicLine, const TruckPool* tp) {
    PF_Economy* economy = Economy();
    const auto paint = economy ? CatalogueItem<M::EconomyPaint>(economy->paintList, itemId) : nullptr;
    if (!paint) return;
    if (!paint->economyPaintData) {
        LogMissing("ShowPaint", tp, "catalogue data for " + itemId);
        return;
    }
    const M::EconomyPaintData& data = *paint->economyPaintData;
    const bool metallic = data.PaintType == M::PaintType::Metallic;
    if (!metallic && data.PaintType != M::PaintType::Solid) return;
    if (const auto color = ParseColor(data.ColorHexCode.value_or(""))) {
        for (Material* material : paints) {
            material->SetColor(Material::kMainColor, *color);
            material->SetFloat(kMetallic, metallic ? kMetallicPaint : 0.f);
            material->SetFloat(kGlossiness, kCatalogueGloss);
            material->SetFloat(kReflectionGlossiness, kCatalogueGloss);
        }
        engine::Log::Info(metallic ? metallicLine : solidLine);
    }
}

std::string Entry(const SpawnCustomizeHelper::PaintColorTable& table, M::PaintPartType part) {
    const auto found = table.find(part);
    return found == table.end() ? std::string() : found->second;
}

}  // namespace

Task<> SpawnCustomizeHelper::ShowPartWithDefault(std::shared_ptr<TruckPool>) { co_return; }

// ---- paint and colour slots ----

Task<> SpawnCustomizeHelper::ShowPaint(std::shared_ptr<TruckPool> tp, std::string itemId,
                                       std::optional<PaintColorTable> colorDic, OwnedTruck ownedTruck) {
    const auto paints = BodyPaints("ShowPaint", tp.get());
    if (!paints) co_return;

    const OwnedTruck owned = OwnedTruckOf(*tp, std::move(ownedTruck));
    std::shared_ptr<M::InventoryPaint> fitted;
    if (PF_Inventory* inventory = Inventory(); owned && owned->inventoryTruckData) {
        const std::string fittedId = owned->inventoryTruckData->PaintInstanceId.value_or("");
        for (const auto& paint : inventory->paintList)
            if (!fittedId.empty() && paint && paint->ItemInstanceId == fittedId) {
                fitted = paint;
                break;
            }
    }
    if (!fitted || !colorDic) {
        PaintFromCatalogue(*paints, itemId, "Paint Burası Çalışıyor : 6", "Paint Burası Çalışıyor : 7", tp.get());
        co_return;
    }
    if (fitted->inventoryPaintData && fitted->inventoryPaintData->IsMetallic) {
        PaintFromCatalogue(*paints, itemId, "Paint Burası Çalışıyor : 4", "Paint Burası Çalışıyor : 5", tp.get());
        co_return;
    }

    Material& body = *(*paints)[0];
    Material& hood = *(*paints)[1];
    Material& roof = *(*paints)[2];
    const float bodySoftness = Softness(*colorDic, M::PaintPartType::BodySoftness);
    const float hoodSoftness = Softness(*colorDic, M::PaintPartType::HoodSoftness);
    const float roofSoftness = Softness(*colorDic, M::PaintPartType::RoofSoftness);
    // The hood and roof take the body colour first and their own over it when theirs is a colour.
    if (const auto color = ParseColor(Entry(*colorDic, M::PaintPartType::FullBody))) {
        PaintCustom(body, *color, bodySoftness);
        PaintCustom(hood, *color, hoodSoftness);
        PaintCustom(roof, *color, roofSoftness);
        engine::Log::Info("Paint Burası Çalışıyor : 1");
    }
    if (const auto color = ParseColor(Entry(*colorDic, M::PaintPartType::Hood))) {
        PaintCustom(hood, *color, hoodSoftness);
        engine::Log::Info("Paint Burası Çalışıyor : 2");
    }
    if (const auto color = ParseColor(Entry(*colorDic, M::PaintPartType::Roof))) {
        PaintCustom(roof, *color, roofSoftness);
        engine::Log::Info("Paint Burası Çalışıyor : 3");
    }
}

Task<> SpawnCustomizeHelper::ShowVinyl(std::shared_ptr<TruckPool> tp, std::string itemId, std::string color) {
    PF_Economy* economy = Economy();
    if (!economy || !CatalogueItem<M::EconomyVinyl>(economy->vinylList, itemId)) co_return;
    const auto paints = BodyPaints("ShowVinyl", tp.get());
    if (!paints) co_return;
    if (!AssetManager::Instance) {
        LogMissing("ShowVinyl", tp.get(), "asset manager to stream " + itemId);
        co_return;
    }
    for (Material* material : *paints)
        AssetManager::Instance->SetTruckVinylTextureAsync(itemId, material, kVinylTexture, color);
}

Task<> SpawnCustomizeHelper::ShowLed(std::shared_ptr<TruckPool> tp, std::string itemId, std::string color) {
    engine::Projector* projector = tp && tp->TruckProperties ? tp->TruckProperties->ledProjector.get() : nullptr;
    if (!projector) {
        LogMissing("ShowLed", tp.get(), "LED projector");
        co_return;
    }
    projector->gameObject().SetActive(itemId != kNoLed);
    if (const auto parsed = ParseColor(color); parsed && projector->material)
        projector->material->SetColor(Material::kMainColor, *parsed);
}

Task<> SpawnCustomizeHelper::ShowInterior(std::shared_ptr<TruckPool> tp, std::string itemId, std::string color) {
    Material* interior = tp && tp->TruckProperties ? tp->TruckProperties->interiorMaterial.get() : nullptr;
    if (!interior) {
        LogMissing("ShowInterior", tp.get(), std::string(SpawnHelper::kInteriorPaint) + " material");
        co_return;
    }
    if (const auto parsed = ParseColor(color)) interior->SetColor(Material::kMainColor, *parsed);
    const std::string path = itemId.find("default") != std::string::npos
                                 ? std::string(kDefaultInteriorTexture)
                                 : kInteriorTextureFolder + itemId;
    interior->setMainTexture(engine::BuiltIn::Load<engine::Texture>(path).get());
}

// The tint's colour is read as the slot always did, but no truck part carries a window material to show it.
Task<> SpawnCustomizeHelper::ShowWindowTint(std::shared_ptr<TruckPool>, std::string itemId, std::string colorHexCode) {
    PF_Economy* economy = Economy();
    if (!economy || !CatalogueItem<M::EconomyWindowTint>(economy->windowTintList, itemId)) co_return;
    (void)ParseColor(colorHexCode.empty() ? std::string(kWhite) : colorHexCode);
}

// ---- wheel, accessory and stance slots ----

Task<> SpawnCustomizeHelper::ShowFrontLine(std::shared_ptr<TruckPool> tp, std::string itemId, std::string color) {
    VehicleController* car = tp ? tp->RCC.get() : nullptr;
    if (!car) {
        LogMissing("ShowFrontLine", tp.get(), "vehicle controller");
        co_return;
    }
    std::vector<engine::Transform*> wheels;
    for (const auto& wheel : {car->FrontLeftWheelTransform, car->FrontRightWheelTransform, car->RearLeftWheelTransform,
                              car->RearRightWheelTransform}) {
        if (!wheel) {
            LogMissing("ShowFrontLine", tp.get(), "main wheel");
            co_return;
        }
        wheels.push_back(wheel.get());
    }
    for (const auto& extra : car->ExtraRearWheelsTransform)
        if (extra) wheels.push_back(extra.get());
    const auto diameter = [](const engine::Ref<platform::vehicle::VehicleWheel>& wheel) -> std::optional<float> {
        if (!wheel || !wheel->wheelCollider) return std::nullopt;
        return 2 * wheel->wheelCollider->radius;
    };
    const std::optional<float> front = diameter(car->FrontRightWheelCollider);
    const std::optional<float> rear = diameter(car->RearRightWheelCollider);
    if (!front || !rear) {
        LogMissing("ShowFrontLine", tp.get(), "right-hand wheel collider");
        co_return;
    }

    const engine::Ref<SpawnManager> manager(&spawnManager);
    const std::shared_ptr<CustomizationRimPool> set =
        co_await spawnHelper.ShowFrontLine(tp, itemId, wheels[0]->position(), wheels[0]->rotation(),
                                           static_cast<int>(wheels.size()), std::move(color));
    if (!manager || !set) co_return;
    for (std::size_t i = 0; i < wheels.size() && i < set->TransformList->size(); ++i) {
        engine::Transform* rim = (*set->TransformList)[i].get();
        if (!rim) continue;
        rim->SetPositionAndRotation(wheels[i]->position(), wheels[i]->rotation());
        rim->SetParent(wheels[i], true);
        const float d = i < 2 ? *front : *rear;
        rim->setLocalScale(Vector3{d, d, d});
        // The right-hand rims, and every second extra rear one, face the other way.
        rim->setLocalEulerAngles(Vector3{0, i % 2 == 0 ? 0.f : 180.f, 0});
    }
    spawnManager.currentFrontLinePool = set;
}

Task<> SpawnCustomizeHelper::ShowAccessory(std::shared_ptr<TruckPool> tp, std::string itemId, const char* slot,
                                           engine::Ref<engine::Transform> TruckProperties::*point,
                                           AccessoryLoader load,
                                           std::shared_ptr<CustomizationAccessoryPool> SpawnManager::*current) {
    engine::Transform* mount = tp && tp->TruckProperties ? ((*tp->TruckProperties).*point).get() : nullptr;
    if (!mount) {
        LogMissing(slot, tp.get(), "mount point");
        co_return;
    }
    const engine::Ref<SpawnManager> manager(&spawnManager);
    std::shared_ptr<CustomizationAccessoryPool> placed =
        co_await (spawnHelper.*load)(std::move(itemId), mount->position(), mount->rotation(), mount);
    if (manager && placed) spawnManager.*current = std::move(placed);
}

Task<> SpawnCustomizeHelper::ShowAccessoryConsole(std::shared_ptr<TruckPool> tp, std::string itemId) {
    return ShowAccessory(std::move(tp), std::move(itemId), "ShowAccessoryConsole", &TruckProperties::accConsolePoint,
                         &SpawnHelper::ShowAccessoryConsole, &SpawnManager::currentAccessoryConsolePool);
}

Task<> SpawnCustomizeHelper::ShowAccessoryWindow(std::shared_ptr<TruckPool> tp, std::string itemId) {
    return ShowAccessory(std::move(tp), std::move(itemId), "ShowAccessoryWindow", &TruckProperties::accWindowPoint,
                         &SpawnHelper::ShowAccessoryWindow, &SpawnManager::currentAccessoryWindowPool);
}

Task<> SpawnCustomizeHelper::ShowAccessoryLeftWindow(std::shared_ptr<TruckPool> tp, std::string itemId) {
    return ShowAccessory(std::move(tp), std::move(itemId), "ShowAccessoryLeftWindow",
                         &TruckProperties::accLeftWindowPoint, &SpawnHelper::ShowAccessoryLeftWindow,
                         &SpawnManager::currentAccessoryLeftWindowPool);
}

Task<> SpawnCustomizeHelper::ShowAccessoryWindshield(std::shared_ptr<TruckPool> tp, std::string itemId) {
    return ShowAccessory(std::move(tp), std::move(itemId), "ShowAccessoryWindshield",
                         &TruckProperties::accWindshieldPoint, &SpawnHelper::ShowAccessoryWindshield,
                         &SpawnManager::currentAccessoryWindshieldPool);
}

Task<> SpawnCustomizeHelper::ShowAccessoryFan(std::shared_ptr<TruckPool> tp, std::string itemId) {
    return ShowAccessory(std::move(tp), std::move(itemId), "ShowAccessoryFan", &TruckProperties::accFanPoint,
                         &SpawnHelper::ShowAccessoryFan, &SpawnManager::currentAccessoryFanPool);
}

Task<> SpawnCustomizeHelper::ShowAccessoryEmoji(std::shared_ptr<TruckPool> tp, std::string itemId) {
    return ShowAccessory(std::move(tp), std::move(itemId), "ShowAccessoryEmoji", &TruckProperties::accEmojiPoint,
                         &SpawnHelper::ShowAccessoryEmoji, &SpawnManager::currentAccessoryEmojiPool);
}

// The bar's own data names the same item; where the bar goes depends only on the truck.
Task<> SpawnCustomizeHelper::ShowBarBull(std::shared_ptr<TruckPool> tp, std::string itemId,
                                         std::shared_ptr<M::CustomizeBarData>) {
    engine::Transform* mount = tp && tp->TruckProperties ? tp->TruckProperties->barBullPoint.get() : nullptr;
    if (!mount) {
        LogMissing("ShowBarBull", tp.get(), "bull-bar mount point");
        co_return;
    }
    const engine::Ref<SpawnManager> manager(&spawnManager);
    std::shared_ptr<CustomizationBarPool> placed =
        co_await spawnHelper.ShowBarBull(std::move(itemId), mount->position(), mount->rotation(), mount);
    if (!manager || !placed) co_return;
    spawnManager.currentBarBullPool = placed;
    Events::Spawn::MyTrucksTruckCustomizeBarBullSpawned.Call(*placed);
}

Task<> SpawnCustomizeHelper::ShowBodyKit(std::shared_ptr<TruckPool>, std::string) { co_return; }

Task<> SpawnCustomizeHelper::ShowHorn(std::shared_ptr<TruckPool>, std::string) { co_return; }

Task<> SpawnCustomizeHelper::ShowTuningStance(std::shared_ptr<TruckPool> tp, OwnedTruck ownedTruck) {
    VehicleController* car = tp ? tp->RCC.get() : nullptr;
    std::vector<platform::vehicle::VehicleWheel*> wheels;
    if (car)
        for (const auto& wheel : {car->FrontLeftWheelCollider, car->FrontRightWheelCollider,
                                  car->RearLeftWheelCollider, car->RearRightWheelCollider})
            if (wheel && wheel->wheelCollider) wheels.push_back(wheel.get());
    if (wheels.size() != 4) {
        LogMissing("ShowTuningStance", tp.get(), "four main wheels with colliders");
        co_return;
    }

    M::Text height, camber;
    if (const OwnedTruck owned = OwnedTruckOf(*tp, std::move(ownedTruck)); owned && owned->inventoryTruckData) {
        height = owned->inventoryTruckData->TuningStanceHeight;
        camber = owned->inventoryTruckData->TuningStanceCamber;
    } else {
        PF_Economy* economy = Economy();
        const auto truck = economy ? CatalogueItem<M::EconomyTruck>(economy->truckList, tp->ItemId) : nullptr;
        if (!truck || !truck->economyTruckData)
            throw SpawnFailure("ShowTuningStance: " + tp->ItemId + " is neither owned nor in the catalogue");
        height = truck->economyTruckData->TuningStanceHeight;
        camber = truck->economyTruckData->TuningStanceCamber;
    }
    float rideHeight = ParseInvariantFloat(height.value_or("")).value_or(0.f);
    float wheelCamber = ParseInvariantFloat(camber.value_or("")).value_or(0.f);
    if (wheelCamber > kMaxCamber || wheelCamber < kMinCamber) wheelCamber = 0;
    if (rideHeight > kMaxHeight || rideHeight < kMinHeight) rideHeight = kMinHeight;
    for (platform::vehicle::VehicleWheel* wheel : wheels) wheel->camber = wheelCamber;
    for (platform::vehicle::VehicleWheel* wheel : wheels) wheel->wheelCollider->suspensionDistance = rideHeight;
}

}  // namespace Jov
