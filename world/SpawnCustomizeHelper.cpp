/*
 * Dresses a shown truck with its paint, rims, accessories and stance. A walk turns one source of
 * parts (an owned truck, an equip cart, a buy cart or the catalogue defaults) into item ids and
 * colours, and hands each to the slot operation for that part. A slot operation writes to the
 * truck's materials and wheels, or has spawnHelper place a part and records the result in
 * spawnManager's current pools. A target the truck lacks is logged and skipped, while a record a
 * walk cannot do without throws SpawnFailure, which ShowCatalogueTruck turns into a log line and a
 * null truck.
 */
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
#include "models/customize/CustomizeInventoryShopInteriorData.h"
#include "models/customize/CustomizeInventoryShopLedData.h"
#include "models/customize/CustomizeInventoryShopPaintData.h"
#include "models/customize/CustomizeInventoryShopWindowTintData.h"
#include "models/customize/CustomizeInventoryVinylData.h"
#include "models/customize/CustomizePurchaseShopInteriorData.h"
#include "models/customize/CustomizePurchaseShopLedData.h"
#include "models/customize/CustomizePurchaseShopPaintData.h"
#include "models/customize/CustomizePurchaseShopVinylData.h"
#include "models/customize/CustomizePurchaseShopWindowTintData.h"
#include "models/economy/EconomyAccessoryConsole.h"
#include "models/economy/EconomyAccessoryEmoji.h"
#include "models/economy/EconomyAccessoryFan.h"
#include "models/economy/EconomyAccessoryLeftWindow.h"
#include "models/economy/EconomyAccessoryWindow.h"
#include "models/economy/EconomyAccessoryWindshield.h"
#include "models/economy/EconomyBarBull.h"
#include "models/economy/EconomyBodyKit.h"
#include "models/economy/EconomyHorn.h"
#include "models/economy/EconomyInterior.h"
#include "models/economy/EconomyInteriorData.h"
#include "models/economy/EconomyLed.h"
#include "models/economy/EconomyLedData.h"
#include "models/economy/EconomyRimFrontLine.h"
#include "models/economy/EconomyVinylData.h"
#include "models/economy/EconomyWindowTintData.h"
#include "models/inventory/InventoryAccessoryConsole.h"
#include "models/inventory/InventoryAccessoryEmoji.h"
#include "models/inventory/InventoryAccessoryFan.h"
#include "models/inventory/InventoryAccessoryLeftWindow.h"
#include "models/inventory/InventoryAccessoryWindow.h"
#include "models/inventory/InventoryAccessoryWindshield.h"
#include "models/inventory/InventoryBarBull.h"
#include "models/inventory/InventoryBodyKit.h"
#include "models/inventory/InventoryHorn.h"
#include "models/inventory/InventoryInterior.h"
#include "models/inventory/InventoryInteriorData.h"
#include "models/inventory/InventoryLed.h"
#include "models/inventory/InventoryLedData.h"
#include "models/inventory/InventoryRimFrontLine.h"
#include "models/inventory/InventoryRimFrontLineData.h"
#include "models/inventory/InventoryVinyl.h"
#include "models/inventory/InventoryVinylData.h"
#include "models/inventory/InventoryWindowTint.h"
#include "models/inventory/InventoryWindowTintData.h"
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
#include "world/PaintFinish.h"
#include "world/SpawnFailure.h"
#include "world/SpawnHelper.h"
#include "core/managers/GameManager.h"
#include "ui/garage/MyTrucksCustomizeRimPanel.h"
#include "world/SpawnManager.h"
#include "world/SpawnQualityHelper.h"
#include "world/TruckPool.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using engine::Color;
using engine::Material;
using engine::Task;
using engine::Vector3;

namespace {

// Custom and catalogue paint both write these three properties along with the main colour, so
// switching between the two leaves no value of the earlier finish behind.
constexpr const char* kMetallic = "_Metallic";
constexpr const char* kGlossiness = "_Glossiness";
constexpr const char* kReflectionGlossiness = "_ReflectionGlossiness";
// Catalogue paints, solid and metallic alike, use this one value for both gloss properties; custom
// paints take theirs from CustomGlossOf.
constexpr float kCatalogueGloss = 0.96f;
constexpr const char* kWhite = "FFFFFF";
// Ride height and camber bounds; what lies outside falls back to the lowest height and an upright wheel.
constexpr float kMinHeight = 0.04f, kMaxHeight = 0.28f;
// Both ends count as inside: a camber of 15 is kept, while 15.5 is reset to 0.
constexpr float kMinCamber = 0, kMaxCamber = 15;

// Accepts null because the slots log a missing truck through the same path as a missing part; the
// name is then empty.
std::string TruckName(const TruckPool* tp) { return tp ? tp->ItemId : std::string(); }

// A slot whose target the truck lacks is skipped; the walk goes on with the next slot.
void LogMissing(const char* slot, const TruckPool* tp, const std::string& what) {
    engine::Log::Warning(std::string(slot) + ": " + TruckName(tp) + " has no " + what + "; the slot is skipped");
}

// Points into the PlayFabManager instance and is null while there is none, so callers test it and
// must not keep it beyond that instance.
PF_Inventory* Inventory() { return PlayFabManager::Instance ? &PlayFabManager::Instance->pfInventory : nullptr; }
PF_Economy* Economy() { return PlayFabManager::Instance ? &PlayFabManager::Instance->pfEconomy : nullptr; }

// The owned truck the caller named, else the first owned truck of the shown model.
SpawnCustomizeHelper::OwnedTruck OwnedTruckOf(const TruckPool& tp, SpawnCustomizeHelper::OwnedTruck known) {
    // A player can own several trucks of one model, and the search below would stop at the first
    // of them. A caller that knows which truck it means has to pass it in to get that truck's own
    // paint and stance.
    if (known) return known;
    if (PF_Inventory* inventory = Inventory())
        for (const auto& truck : inventory->truckList)
            if (truck && truck->ItemId == tp.ItemId) return truck;
    // Null means the model is not owned; ShowPaint and ShowTuningStance then fall back to
    // catalogue data.
    return nullptr;
}

// The three body paint zones, or none (logged) when the truck lacks one of them.
std::optional<std::vector<Material*>> BodyPaints(const char* slot, const TruckPool* tp) {
    // A null truck and a truck without properties take the same exit, so a caller that gets a
    // result may dereference its truck.
    TruckProperties* properties = tp ? tp->TruckProperties.get() : nullptr;
    if (!properties) {
        LogMissing(slot, tp, "TruckProperties");
        return std::nullopt;
    }
    // The order body, hood, roof is part of the result: ShowPaint picks the zones by index 0, 1
    // and 2.
    const std::pair<Material*, const char*> zones[] = {{properties->bodyMaterial.get(), SpawnHelper::kBodyPaint},
                                                       {properties->hoodMaterial.get(), SpawnHelper::kHoodPaint},
                                                       {properties->roofMaterial.get(), SpawnHelper::kRoofPaint}};
    std::vector<Material*> paints;
    for (const auto& [material, name] : zones) {
        // One missing zone rejects all three, so a truck is never left with only some of its zones
        // painted. The caller gets the pointers without owning them; the truck's properties must
        // outlive their use.
        if (!material) {
            LogMissing(slot, tp, std::string(name) + " material");
            return std::nullopt;
        }
        paints.push_back(material);
    }
    return paints;
}

// A zone with no entry has softness 0; otherwise the stored text is converted by Softness.
float SoftnessOf(const SpawnCustomizeHelper::PaintColorTable& table, M::PaintPartType part) {
    const auto found = table.find(part);
    return found == table.end() ? 0.f : Softness(found->second);
}

// Custom paint is never metallic. Writing 0 here clears the value a metallic catalogue paint may
// have left on the material.
void PaintCustom(Material& material, Color color, float softness) {
    const CustomGloss gloss = CustomGlossOf(softness);
    material.SetColor(Material::kMainColor, color);
    material.SetFloat(kMetallic, 0);
    material.SetFloat(kGlossiness, gloss.gloss);
    material.SetFloat(kReflectionGlossiness, gloss.reflectionGloss);
}

// The catalogue paint of `itemId` by its finish; matte and unset finishes change nothing.
void PaintFromCatalogue(const std::vector<Material*>& paints, const std::string& itemId, const char* solidLine,
                        const char* metallicLine, const TruckPool* tp) {
    // With no economy, or an id the catalogue does not have, the truck keeps its present paint and
    // nothing is logged.
    PF_Economy* economy = Economy();
    const auto paint = economy ? CatalogueItem<M::EconomyPaint>(economy->paintList, itemId) : nullptr;
    if (!paint) return;
    if (!paint->economyPaintData) {
        LogMissing("ShowPaint", tp, "catalogue data for " + itemId);
        return;
    }
    const M::EconomyPaintData& data = *paint->economyPaintData;
    // Metallic and solid differ only in the metallic value and the log line; colour and gloss are
    // handled alike.
    const bool metallic = data.PaintType == M::PaintType::Metallic;
    if (!metallic && data.PaintType != M::PaintType::Solid) return;
    // The colour is parsed once, before any material is touched. If it cannot be read, metallic
    // and gloss stay as they were too, and the log line is left out.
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

// A missing entry gives empty text, which ShowPaint hands to ParseColor in the same way as a
// stored value.
std::string Entry(const SpawnCustomizeHelper::PaintColorTable& table, M::PaintPartType part) {
    const auto found = table.find(part);
    return found == table.end() ? std::string() : found->second;
}

// ---- what the walks read ----

std::string IdOf(const M::Item& item) { return item.ItemId.value_or(""); }

// A record the walk needs; without it the walk ends here.
template <class Record>
const Record& Need(const std::shared_ptr<Record>& record, const char* walk, const std::string& what) {
    // The returned reference does not keep the record alive. Callers use it while the truck, part
    // or cart entry that owns the record is still held.
    if (!record) throw SpawnFailure(std::string(walk) + ": no " + what);
    return *record;
}

// The owned part of the list whose instance id is the truck's fitted id; an empty fitted id is the factory part.
template <class Owned>
std::shared_ptr<Owned> Fitted(const std::vector<std::shared_ptr<Owned>>& owned, const M::Text& fittedId) {
    // This test also protects the comparison below: an unset fitted id would otherwise equal the
    // unset instance id of some owned part.
    if (!fittedId || fittedId->empty()) return nullptr;
    for (const auto& part : owned)
        if (part && part->ItemInstanceId == fittedId) return part;
    // An instance id that matches nothing in the list ends here as well, so a part no longer owned
    // is treated like the factory part.
    return nullptr;
}

// A cart holds at most one entry per slot; only the first is read.
template <class Entry>
std::shared_ptr<Entry> First(const M::List<std::shared_ptr<Entry>>& list) {
    // An unset list, an empty list and a null first entry all come out as null, so callers have a
    // single case to test.
    return list && !list->empty() ? list->front() : nullptr;
}

// The item id of an equip-cart entry: the owned item it carries, or the entry itself when it is the owned item.
template <class Entry>
std::optional<std::string> EquipId(const M::List<std::shared_ptr<Entry>>& list) {
    // No entry gives no value, meaning the cart does not touch this slot. An entry that lacks its
    // owned item is a broken cart and throws instead.
    const auto entry = First(list);
    if (!entry) return std::nullopt;
    // The entry type decides the branch at compile time, by which member it has. A new cart entry
    // type that carries its owned item under another name would fall through to the last branch
    // and be read as the item itself.
    if constexpr (requires { entry->inventoryItem; })
        return IdOf(Need(entry->inventoryItem, "ShowPartWithCustomizeInventoryShop", "owned item in a cart entry"));
    else if constexpr (requires { entry->InventoryVinyl; })
        return IdOf(Need(entry->InventoryVinyl, "ShowPartWithCustomizeInventoryShop", "owned vinyl in a cart entry"));
    else
        return IdOf(*entry);
}

// The catalogue id of a buy-cart entry's store entry (the entry itself for accessories and horns).
template <class Entry>
std::optional<std::string> BuyId(const M::List<std::shared_ptr<Entry>>& list) {
    // The result is empty only when First finds no entry; an entry without an id throws. Callers
    // that have already seen First succeed can therefore dereference the result directly.
    const auto entry = First(list);
    if (!entry) return std::nullopt;
    const auto* store = PF::StoreEntryOf(*entry);
    // A missing store entry and a store entry without an item id both become an unset id, so one
    // test below covers them.
    const M::Text id = store ? PF::FirstItemIdOf(*store) : std::nullopt;
    if (!id) throw SpawnFailure("ShowPartWithCustomizeShop: a cart entry names no catalogue item");
    return *id;
}

// The catalogue data of kind K of a buy-cart entry's store entry.
template <class K, class Entry>
std::shared_ptr<K> BuyItem(const Entry& entry) {
    // Only the first catalogue item of the store entry is looked at, and a missing or empty list
    // gives null. Callers test the result and go on with an empty colour.
    const auto* store = PF::StoreEntryOf(entry);
    if (!store || !store->EconomyItemList || store->EconomyItemList->empty()) return nullptr;
    return M::AsEconomyKind<K>(store->EconomyItemList->front());
}

void Put(SpawnCustomizeHelper::PaintColorTable& table, M::PaintPartType part, const M::Text& value) {
    // A missing value stays out of the table: the paint slot reads it as no value (softness 0, no colour).
    if (value) table[part] = *value;
}

// Works for the stored data of an owned paint and for a buy-cart entry alike, since both carry
// fields of these names. Colours and softness values share the table as text and are parsed only
// in ShowPaint.
template <class Paint>
SpawnCustomizeHelper::PaintColorTable ColorTableOf(const Paint& paint) {
    SpawnCustomizeHelper::PaintColorTable table;
    Put(table, M::PaintPartType::FullBody, paint.FullBodyColor);
    Put(table, M::PaintPartType::Caliper, paint.CaliperColor);
    Put(table, M::PaintPartType::Hood, paint.HoodColor);
    Put(table, M::PaintPartType::Roof, paint.RoofColor);
    Put(table, M::PaintPartType::BodySoftness, paint.BodySoftness);
    Put(table, M::PaintPartType::HoodSoftness, paint.HoodSoftness);
    Put(table, M::PaintPartType::RoofSoftness, paint.RoofSoftness);
    return table;
}

std::string ColorOf(const M::Text& color) { return color.value_or(""); }

// The colour of a catalogue item's data record; none without one. (A function, not a conditional inside the
// awaiting expression: g++ 12 destroys a conditional's temporaries twice there.)
template <class Data>
std::string ColorOf(const std::shared_ptr<Data>& data) {
    if (!data) return "";
    return data->ColorHexCode.value_or("");
}

// The catalogue default the truck names for a slot: none when it names none, a failure when the catalogue
// lacks it.
template <class K, class List>
std::optional<std::string> DefaultId(const List& list, const M::Text& id, std::shared_ptr<K>* item = nullptr) {
    // A truck may leave a slot without a default, which is no error: the empty result makes the
    // walk pass over that slot.
    if (!id || id->empty()) return std::nullopt;
    const auto found = CatalogueItem<K>(list, *id);
    if (!found) throw SpawnFailure("ShowPartWithDefault: the catalogue has no default part " + *id);
    // The record is handed out only together with an id, so a caller that got an id back may
    // dereference the pointer it passed in.
    if (item) *item = found;
    return *id;
}

}  // namespace

// ---- the four walks ----
// Every slot operation places its part before it returns, so a walk runs to its end inside the call that
// starts it and never resumes after its owner could have gone.

Task<> SpawnCustomizeHelper::ShowPartWithInventoryTruck(std::shared_ptr<TruckPool> tp, OwnedTruck it, bool) {
    constexpr const char* walk = "ShowPartWithInventoryTruck";
    // This walk reads fitted instance ids from the truck's record, finds the owned parts behind
    // them, then shows each one. A part that is not fitted leaves its slot as it is; nothing is
    // hidden here.
    PF_Inventory* inventory = Inventory();
    if (!inventory) throw SpawnFailure(std::string(walk) + ": no inventory");
    // Both the truck and its data record are required. The reference stays valid through the
    // awaits because the coroutine holds the truck in its own parameter.
    const M::InventoryTruckData& data = Need(Need(it, walk, "owned truck").inventoryTruckData, walk, "truck data");

    // The rim decides for the whole truck. If no owned rim is found, the other fitted parts are
    // not looked up either, and the default walk sets everything, the stance included.
    const auto rim = Fitted(inventory->rimFrontLineList, data.RimFrontLineInstanceId);
    if (!rim) {
        // The truck's part data may not be written yet: it shows its model's defaults, and the caller goes on
        // only once they are placed.
        co_await ShowPartWithDefault(tp);
        co_return;
    }
    // The lookups are finished before the first slot runs. Each result shares ownership of its
    // part, so the parts stay alive through the awaits even if an inventory list is refilled
    // meanwhile.
    const auto paint = Fitted(inventory->paintList, data.PaintInstanceId);
    const auto console = Fitted(inventory->accessoryConsoleList, data.AccessoryConsoleInstanceId);
    const auto window = Fitted(inventory->accessoryWindowList, data.AccessoryWindowInstanceId);
    const auto leftWindow = Fitted(inventory->accessoryLeftWindowList, data.AccessoryLeftWindowInstanceId);
    const auto windshield = Fitted(inventory->accessoryWindshieldList, data.AccessoryWindshieldInstanceId);
    const auto fan = Fitted(inventory->accessoryFanList, data.AccessoryFanInstanceId);
    const auto emoji = Fitted(inventory->accessoryEmojiList, data.AccessoryEmojiInstanceId);
    const auto barBull = Fitted(inventory->barBullList, data.BarBullInstanceId);
    const auto windowTint = Fitted(inventory->windowTintList, data.WindowTintInstanceId);
    const auto vinyl = Fitted(inventory->vinylList, data.VinylInstanceId);
    const auto horn = Fitted(inventory->hornList, data.HornInstanceId);
    const auto led = Fitted(inventory->ledList, data.LedInstanceId);
    const auto bodyKit = Fitted(inventory->bodyKitList, data.BodyKitInstanceId);
    const auto interior = Fitted(inventory->interiorList, data.InteriorInstanceId);

    // Empties the list of the rim pool shown so far, while the pool itself, with its item id,
    // stays current until ShowFrontLine replaces it. The manager must already hold a rim pool when
    // this walk runs.
    if (spawnManager.currentFrontLinePool->TransformList) spawnManager.currentFrontLinePool->TransformList->clear();

    // The truck is passed along so that ShowPaint compares against the paint fitted to this very
    // truck and not to the first owned one of the model.
    if (paint)
        co_await ShowPaint(tp, IdOf(*paint), ColorTableOf(Need(paint->inventoryPaintData, walk, "paint data")), it);
    // Needs no test, because a truck without a fitted rim has already left the walk above.
    co_await ShowFrontLine(tp, IdOf(*rim), ColorOf(Need(rim->inventoryRimFrontLineData, walk, "rim data").ColorHexCode));
    if (console) co_await ShowAccessoryConsole(tp, IdOf(*console));
    if (window) co_await ShowAccessoryWindow(tp, IdOf(*window));
    if (leftWindow) co_await ShowAccessoryLeftWindow(tp, IdOf(*leftWindow));
    if (windshield) co_await ShowAccessoryWindshield(tp, IdOf(*windshield));
    if (fan) co_await ShowAccessoryFan(tp, IdOf(*fan));
    if (emoji) co_await ShowAccessoryEmoji(tp, IdOf(*emoji));
    if (bodyKit) co_await ShowBodyKit(tp, IdOf(*bodyKit));
    if (barBull) co_await ShowBarBullById(tp, IdOf(*barBull));
    if (windowTint)
        co_await ShowWindowTint(tp, IdOf(*windowTint),
                                ColorOf(Need(windowTint->inventoryWindowTintData, walk, "tint data").ColorHexCode));
    if (horn) co_await ShowHorn(tp, IdOf(*horn));
    if (led) co_await ShowLed(tp, IdOf(*led), ColorOf(Need(led->inventoryLedData, walk, "LED data").ColorHexCode));
    if (vinyl)
        co_await ShowVinyl(tp, IdOf(*vinyl), ColorOf(Need(vinyl->inventoryVinylData, walk, "vinyl data").ColorHexCode));
    if (interior)
        co_await ShowInterior(tp, IdOf(*interior),
                              ColorOf(Need(interior->inventoryInteriorData, walk, "interior data").ColorHexCode));
    // Passing the owned truck again makes the height and camber come from its own record.
    co_await ShowTuningStance(tp, it);
    engine::Log::Info("Loaded: ShowPartWithInventory");
}

Task<> SpawnCustomizeHelper::ShowPartWithCustomizeInventoryShop(std::shared_ptr<TruckPool> tp,
                                                                M::CustomizeInventoryShop cart) {
    // The cart is taken by value, so the coroutine owns it and the entries remain valid across the
    // awaits. A slot without an entry keeps what the truck shows now.
    constexpr const char* walk = "ShowPartWithCustomizeInventoryShop";
    if (const auto paint = First(cart.paintList)) {
        // The owned paint's stored colours; the entry's own colour and finish are the garage's business.
        const M::InventoryPaint& owned = Need(paint->inventoryItem, walk, "owned paint in the cart");
        // No owned truck is named here, so ShowPaint looks for the first owned truck of the shown
        // model to find the fitted paint.
        co_await ShowPaint(tp, IdOf(owned), ColorTableOf(Need(owned.inventoryPaintData, walk, "paint data")));
    }
    // The test on the first entry makes the dereference of EquipId valid: for an existing entry it
    // returns an id or throws. The colour comes from the cart entry, not from the owned rim.
    if (const auto rim = First(cart.rimFrontLineList))
        co_await ShowCartRim(tp, *EquipId(cart.rimFrontLineList), ColorOf(rim->ColorHexCode));
    // From here to the body kit each call pairs a slot's hide function with its show function. The
    // two must name the same slot, or choosing no part would remove a different one.
    co_await EquipOrHide(tp, EquipId(cart.accessoryConsoleList), &SpawnHelper::HideAccessoryConsolePool,
                         &SpawnCustomizeHelper::ShowAccessoryConsole);
    co_await EquipOrHide(tp, EquipId(cart.accessoryWindowList), &SpawnHelper::HideAccessoryWindowPool,
                         &SpawnCustomizeHelper::ShowAccessoryWindow);
    co_await EquipOrHide(tp, EquipId(cart.accessoryLeftWindowList), &SpawnHelper::HideAccessoryLeftWindowPool,
                         &SpawnCustomizeHelper::ShowAccessoryLeftWindow);
    co_await EquipOrHide(tp, EquipId(cart.accessoryWindshieldList), &SpawnHelper::HideAccessoryWindshieldPool,
                         &SpawnCustomizeHelper::ShowAccessoryWindshield);
    co_await EquipOrHide(tp, EquipId(cart.accessoryFanList), &SpawnHelper::HideAccessoryFanPool,
                         &SpawnCustomizeHelper::ShowAccessoryFan);
    co_await EquipOrHide(tp, EquipId(cart.accessoryEmojiList), &SpawnHelper::HideAccessoryEmojiPool,
                         &SpawnCustomizeHelper::ShowAccessoryEmoji);
    co_await EquipOrHide(tp, EquipId(cart.barBullList), &SpawnHelper::HideBarBullPool,
                         &SpawnCustomizeHelper::ShowBarBullById);
    co_await EquipOrHide(tp, EquipId(cart.bodyKitList), &SpawnHelper::HideBodyKitPool,
                         &SpawnCustomizeHelper::ShowBodyKit);
    // Tint, vinyl, horn, LED and interior have no hide step. The LED is switched off by an item id
    // of its own, which ShowLed recognises.
    if (const auto tint = First(cart.windowTintList))
        co_await ShowWindowTint(tp, *EquipId(cart.windowTintList), ColorOf(tint->ColorHexCode));
    if (const auto vinyl = First(cart.vinylList))
        co_await ShowVinyl(tp, *EquipId(cart.vinylList), ColorOf(vinyl->ColorHexCode));
    if (const auto horn = EquipId(cart.hornList)) co_await ShowHorn(tp, *horn);
    if (const auto led = First(cart.ledList)) co_await ShowLed(tp, *EquipId(cart.ledList), ColorOf(led->ColorHexCode));
    if (const auto interior = First(cart.interiorList))
        co_await ShowInterior(tp, *EquipId(cart.interiorList), ColorOf(interior->ColorHexCode));
    // The cart brings no stance; height and camber are written again from the owned truck or,
    // failing that, the catalogue.
    co_await ShowTuningStance(tp);
}

Task<> SpawnCustomizeHelper::ShowPartWithCustomizeShop(std::shared_ptr<TruckPool> tp, M::CustomizePurchaseShop cart) {
    // The entry's own colours go along, but ShowPaint uses them only when the truck is owned with
    // a non-metallic paint fitted. In the other cases the catalogue paint of this id decides.
    if (const auto paint = First(cart.paintList))
        co_await ShowPaint(tp, *BuyId(cart.paintList), ColorTableOf(*paint));
    // As in the equip walk, BuyId is dereferenced only after First has found an entry.
    if (const auto rim = First(cart.rimFrontLineList))
        co_await ShowCartRim(tp, *BuyId(cart.rimFrontLineList), ColorOf(rim->ColorHexCode));
    // Unlike the equip walk, this one has no choice that removes a part: a slot with an entry
    // shows it, and a slot without one is left alone.
    if (const auto id = BuyId(cart.accessoryConsoleList)) co_await ShowAccessoryConsole(tp, *id);
    if (const auto id = BuyId(cart.accessoryWindowList)) co_await ShowAccessoryWindow(tp, *id);
    if (const auto id = BuyId(cart.accessoryLeftWindowList)) co_await ShowAccessoryLeftWindow(tp, *id);
    if (const auto id = BuyId(cart.accessoryWindshieldList)) co_await ShowAccessoryWindshield(tp, *id);
    if (const auto id = BuyId(cart.accessoryFanList)) co_await ShowAccessoryFan(tp, *id);
    if (const auto id = BuyId(cart.accessoryEmojiList)) co_await ShowAccessoryEmoji(tp, *id);
    if (const auto id = BuyId(cart.barBullList)) co_await ShowBarBullById(tp, *id);
    if (const auto id = BuyId(cart.bodyKitList)) co_await ShowBodyKit(tp, *id);
    if (const auto tint = First(cart.windowTintList))
        co_await ShowWindowTint(tp, *BuyId(cart.windowTintList), ColorOf(tint->ColorHexCode));
    if (const auto id = BuyId(cart.hornList)) co_await ShowHorn(tp, *id);
    if (const auto led = First(cart.ledList)) co_await ShowLed(tp, *BuyId(cart.ledList), ColorOf(led->ColorHexCode));
    // The vinyl and the interior show the catalogue item's own colour, whatever the entry chose.
    if (const auto vinyl = First(cart.vinylList)) {
        // Null when the store entry lists no items; the colour is then empty, while the vinyl id
        // is still taken from BuyId.
        const auto item = BuyItem<M::EconomyVinyl>(*vinyl);
        // The conditional gets a statement of its own, outside the awaiting expression, for the
        // compiler reason given at ColorOf.
        std::string color = item ? ColorOf(item->economyVinylData) : std::string();
        co_await ShowVinyl(tp, *BuyId(cart.vinylList), std::move(color));
    }
    if (const auto interior = First(cart.interiorList)) {
        const auto item = BuyItem<M::EconomyInterior>(*interior);
        std::string color = item ? ColorOf(item->economyInteriorData) : std::string();
        co_await ShowInterior(tp, *BuyId(cart.interiorList), std::move(color));
    }
    co_await ShowTuningStance(tp);
}

Task<> SpawnCustomizeHelper::ShowPartWithDefault(std::shared_ptr<TruckPool> tp) {
    // Shows the parts the catalogue names for the model. It is the start for a freshly shown
    // catalogue truck and the fallback for an owned truck without a fitted rim.
    PF_Economy* economy = Economy();
    const std::string model = TruckName(tp.get());
    const auto truck = economy ? CatalogueItem<M::EconomyTruck>(economy->truckList, model) : nullptr;
    // A missing economy also leads to this throw, so the code below can dereference it freely.
    if (!truck || !truck->economyTruckData)
        throw SpawnFailure("ShowPartWithDefault: the catalogue has no truck " + model);
    const M::EconomyTruckData& data = *truck->economyTruckData;

    // DefaultId fills these three next to the ids because their colour is stored with the
    // catalogue item. Rim and interior need no record: their default colours stand in the truck's
    // own data.
    std::shared_ptr<M::EconomyWindowTint> tint;
    std::shared_ptr<M::EconomyVinyl> vinyl;
    std::shared_ptr<M::EconomyLed> led;
    // The ids are resolved before anything is shown. A default the catalogue lacks therefore
    // throws while this walk has not yet changed the truck, instead of leaving it half dressed.
    const auto paintId = DefaultId<M::EconomyPaint>(economy->paintList, data.PaintId);
    const auto rimId = DefaultId<M::EconomyRimFrontLine>(economy->rimFrontLineList, data.FrontLineId);
    const auto tintId = DefaultId(economy->windowTintList, data.WindowTintId, &tint);
    const auto hornId = DefaultId<M::EconomyHorn>(economy->hornList, data.HornId);
    const auto vinylId = DefaultId(economy->vinylList, data.VinylId, &vinyl);
    const auto ledId = DefaultId(economy->ledList, data.LedId, &led);
    const auto interiorId = DefaultId<M::EconomyInterior>(economy->interiorList, data.InteriorId);

    // Passing no colour table sends ShowPaint straight to the catalogue paint, even when the
    // player owns this model with custom colours.
    if (paintId) co_await ShowPaint(tp, *paintId, std::nullopt);
    if (rimId) co_await ShowFrontLine(tp, *rimId, ColorOf(data.RimDefaultColor));
    if (tintId)
        co_await ShowWindowTint(tp, *tintId, ColorOf(tint->economyWindowTintData));
    if (hornId) co_await ShowHorn(tp, *hornId);
    if (vinylId)
        co_await ShowVinyl(tp, *vinylId, ColorOf(vinyl->economyVinylData));
    if (ledId) co_await ShowLed(tp, *ledId, ColorOf(led->economyLedData));
    if (interiorId) co_await ShowInterior(tp, *interiorId, ColorOf(data.InteriorDefaultColor));
    co_await ShowTuningStance(tp);
    // Applies only while a showroom object exists. The id is put together from the model, the
    // scene's quality and a fixed ending: model T with quality Q gives T_Q_0.
    if (GameManager::Instance && GameManager::Instance->showroomObject)
        co_await ShowBodyKit(tp, model + "_" + SpawnQualityHelper::GetQualityForScene() + "_0");
}

Task<std::shared_ptr<TruckPool>> SpawnCustomizeHelper::ShowCatalogueTruck(std::string itemId, Vector3 position,
                                                                          engine::Quaternion rotation,
                                                                          std::string caller) {
    // Taken before the first await so that the code after it can tell whether the manager still
    // exists before using it again.
    const engine::Ref<SpawnManager> manager(&spawnManager);
    std::shared_ptr<TruckPool> tp;
    try {
        tp = co_await spawnHelper.ShowTruck(std::move(itemId), position, rotation, true);
        // The pose is set on the truck before the parts go on, since rims and accessories are
        // placed at the positions of its wheels and mount points.
        if (manager && tp) {
            tp->SetPoint(position, rotation);
            co_await ShowPartWithDefault(tp);
        }
    } catch (const SpawnFailure& failure) {
        // Only SpawnFailure is handled, with the caller's name put in front of the message; other
        // exceptions pass on to whoever awaits the task.
        engine::Log::Error(caller + ": " + failure.what());
        // A truck whose dressing failed part of the way is not handed out: the caller sees null,
        // as if none had been shown.
        tp.reset();
    }
    // Even a truck that was fetched is withheld when the manager went away during the wait.
    if (!manager) co_return nullptr;
    co_return tp;
}

Task<> SpawnCustomizeHelper::ShowCartRim(std::shared_ptr<TruckPool> tp, std::string itemId, std::string color) {
    // Only a different rim item is worth placing again. When the cart's rim is the one already on
    // the truck, changing its colour on the shared rim material is enough. The manager must hold a
    // current rim pool for this comparison.
    if (itemId != spawnManager.currentFrontLinePool->ItemId) {
        co_await ShowFrontLine(std::move(tp), std::move(itemId), std::move(color));
        co_return;
    }
    Material* paint = tp && tp->TruckProperties ? tp->TruckProperties->rimMaterial.get() : nullptr;
    // Text that is no colour, or a truck without a rim material, leaves the present rim colour.
    if (const auto parsed = ParseColor(color); parsed && paint) paint->SetColor(Material::kMainColor, *parsed);
}

// Adapts the bull bar to the signature EquipOrHide expects, building the data record ShowBarBull
// takes from the id alone. It awaits nothing itself and returns the inner task.
Task<> SpawnCustomizeHelper::ShowBarBullById(std::shared_ptr<TruckPool> tp, std::string itemId) {
    auto data = std::make_shared<M::CustomizeBarData>();
    // Has to be a copy, since the id itself is moved into the call on the next line.
    data->ItemId = itemId;
    return ShowBarBull(std::move(tp), std::move(itemId), std::move(data));
}

Task<> SpawnCustomizeHelper::EquipOrHide(std::shared_ptr<TruckPool> tp, std::optional<std::string> itemId,
                                         void (SpawnHelper::*hide)(), PartShow show) {
    // Three outcomes are possible: no id leaves the slot alone, the id kNone hides the part, and
    // another id shows that item through the given member function.
    if (!itemId) co_return;
    if (*itemId == kNone) {
        (spawnHelper.*hide)();
        co_return;
    }
    co_await (this->*show)(std::move(tp), std::move(*itemId));
}

// ---- paint and colour slots ----

Task<> SpawnCustomizeHelper::ShowPaint(std::shared_ptr<TruckPool> tp, std::string itemId,
                                       std::optional<PaintColorTable> colorDic, OwnedTruck ownedTruck) {
    // No result also covers a null truck, which is why the truck is dereferenced below without a
    // test.
    const auto paints = BodyPaints("ShowPaint", tp.get());
    if (!paints) co_return;

    // Custom colours belong to an owned paint. They are used only if the truck is owned, has a
    // paint fitted that is still in the inventory, and the caller supplied a colour table;
    // otherwise the catalogue paint is shown.
    const OwnedTruck owned = OwnedTruckOf(*tp, std::move(ownedTruck));
    std::shared_ptr<M::InventoryPaint> fitted;
    if (PF_Inventory* inventory = Inventory(); inventory && owned && owned->inventoryTruckData)
        fitted = Fitted(inventory->paintList, owned->inventoryTruckData->PaintInstanceId);
    if (!fitted || !colorDic) {
        // The number ending the log line tells which path painted the truck: 6 solid and 7
        // metallic here, 4 and 5 for an owned metallic paint, 1 to 3 for the custom body, hood and
        // roof.
        PaintFromCatalogue(*paints, itemId, "Paint Burası Çalışıyor : 6", "Paint Burası Çalışıyor : 7", tp.get());
        co_return;
    }
    // An owned metallic paint ignores the stored colours and takes its look from the catalogue
    // item, because PaintCustom would write a metallic value of 0.
    if (fitted->inventoryPaintData && fitted->inventoryPaintData->IsMetallic) {
        PaintFromCatalogue(*paints, itemId, "Paint Burası Çalışıyor : 4", "Paint Burası Çalışıyor : 5", tp.get());
        co_return;
    }

    Material& body = *(*paints)[0];
    Material& hood = *(*paints)[1];
    Material& roof = *(*paints)[2];
    // Softness is kept per zone, apart from the colour. A hood with a softness but no colour of
    // its own gets the body colour with the hood's softness.
    const float bodySoftness = SoftnessOf(*colorDic, M::PaintPartType::BodySoftness);
    const float hoodSoftness = SoftnessOf(*colorDic, M::PaintPartType::HoodSoftness);
    const float roofSoftness = SoftnessOf(*colorDic, M::PaintPartType::RoofSoftness);
    // The hood and roof take the body colour first and their own over it when theirs is a colour.
    if (const auto color = ParseColor(Entry(*colorDic, M::PaintPartType::FullBody))) {
        PaintCustom(body, *color, bodySoftness);
        PaintCustom(hood, *color, hoodSoftness);
        PaintCustom(roof, *color, roofSoftness);
        engine::Log::Info("Paint Burası Çalışıyor : 1");
    }
    // Does not depend on the body colour: if only the hood has a readable colour, the hood alone
    // is painted and the other two zones stay as they were.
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
    // A vinyl the catalogue does not know is passed over without a log line, before the truck is
    // looked at.
    if (!economy || !CatalogueItem<M::EconomyVinyl>(economy->vinylList, itemId)) co_return;
    const auto paints = BodyPaints("ShowVinyl", tp.get());
    if (!paints) co_return;
    if (!AssetManager::Instance) {
        LogMissing("ShowVinyl", tp.get(), "asset manager to stream " + itemId);
        co_return;
    }
    // The three zones receive the same vinyl id and colour, one call for each. The colour is
    // handed on as unparsed text.
    for (Material* material : *paints)
        AssetManager::Instance->SetTruckVinylTextureAsync(itemId, material, kVinylTexture, color);
}

Task<> SpawnCustomizeHelper::ShowLed(std::shared_ptr<TruckPool> tp, std::string itemId, std::string color) {
    engine::Projector* projector = tp && tp->TruckProperties ? tp->TruckProperties->ledProjector.get() : nullptr;
    if (!projector) {
        LogMissing("ShowLed", tp.get(), "LED projector");
        co_return;
    }
    // The item id only decides between on and off: kNoLed deactivates the projector's object, and
    // another id activates it. The catalogue is not consulted.
    projector->gameObject().SetActive(itemId != kNoLed);
    // The colour is written even when the projector was just switched off. A projector without a
    // material is passed over silently.
    if (const auto parsed = ParseColor(color); parsed && projector->material)
        projector->material->SetColor(Material::kMainColor, *parsed);
}

Task<> SpawnCustomizeHelper::ShowInterior(std::shared_ptr<TruckPool> tp, std::string itemId, std::string color) {
    Material* interior = tp && tp->TruckProperties ? tp->TruckProperties->interiorMaterial.get() : nullptr;
    if (!interior) {
        LogMissing("ShowInterior", tp.get(), std::string(SpawnHelper::kInteriorPaint) + " material");
        co_return;
    }
    // Colour and texture are independent: an unreadable colour keeps the old tint, and the texture
    // below is still replaced.
    if (const auto parsed = ParseColor(color)) interior->SetColor(Material::kMainColor, *parsed);
    // An id with "default" anywhere in it maps to the one shared default texture. Other ids are
    // appended to the folder, so they must match the texture's resource name exactly.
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
    // In the garage the rims of the earlier placement go first.
    if (MyTrucksCustomizeRimPanel::Instance) MyTrucksCustomizeRimPanel::Instance->DestroyOldRims();
    // The checks from here to the axle diameters run before any rim is requested, so a truck that
    // cannot carry the set never causes one to be placed.
    VehicleController* car = tp ? tp->RCC.get() : nullptr;
    if (!car) {
        LogMissing("ShowFrontLine", tp.get(), "vehicle controller");
        co_return;
    }
    // The order front left, front right, rear left, rear right, then the extras, is what FitRims
    // relies on to tell axles and sides apart.
    std::vector<engine::Transform*> wheels;
    for (const auto& wheel : {car->FrontLeftWheelTransform, car->FrontRightWheelTransform, car->RearLeftWheelTransform,
                              car->RearRightWheelTransform}) {
        // A missing main wheel gives up the whole set, while a missing extra rear wheel below is
        // merely left out and lowers the number of rims asked for.
        if (!wheel) {
            LogMissing("ShowFrontLine", tp.get(), "main wheel");
            co_return;
        }
        wheels.push_back(wheel.get());
    }
    for (const auto& extra : car->ExtraRearWheelsTransform)
        if (extra) wheels.push_back(extra.get());
    // Twice the collider's radius; a radius of 0.5 gives a diameter of 1. No value means the wheel
    // or its collider is missing.
    const auto diameter = [](const engine::Ref<platform::vehicle::VehicleWheel>& wheel) -> std::optional<float> {
        if (!wheel || !wheel->wheelCollider) return std::nullopt;
        return 2 * wheel->wheelCollider->radius;
    };
    // The right-hand wheel stands for its axle, so the left rim gets the same size, and the extra
    // rear wheels take the rear diameter.
    const std::optional<float> front = diameter(car->FrontRightWheelCollider);
    const std::optional<float> rear = diameter(car->RearRightWheelCollider);
    if (!front || !rear) {
        LogMissing("ShowFrontLine", tp.get(), "right-hand wheel collider");
        co_return;
    }

    const engine::Ref<SpawnManager> manager(&spawnManager);
    // The set is asked for at the pose of the front left wheel, with one rim for each collected
    // wheel; FitRims then moves each rim to its own wheel.
    const std::shared_ptr<CustomizationRimPool> set =
        co_await spawnHelper.ShowFrontLine(tp, itemId, wheels[0]->position(), wheels[0]->rotation(),
                                           static_cast<int>(wheels.size()), std::move(color));
    // When no set came or the manager has gone, the current pool is left unchanged.
    if (!manager || !set) co_return;
    FitRims(*set, wheels, *front, *rear);
    // From now on ShowCartRim compares new choices with this set's item id.
    spawnManager.currentFrontLinePool = set;
}

void SpawnCustomizeHelper::FitRims(const CustomizationRimPool& set, const std::vector<engine::Transform*>& wheels,
                                   float frontDiameter, float rearDiameter) {
    // A set without a list has nothing to fit. Otherwise the loop ends at the shorter of the two
    // lists, so surplus rims or wheels are left alone.
    if (!set.TransformList) return;
    for (std::size_t i = 0; i < wheels.size() && i < set.TransformList->size(); ++i) {
        engine::Transform* rim = (*set.TransformList)[i].get();
        // Skipping a gap keeps the index, so the rims after it still meet their own wheels.
        if (!rim || !wheels[i]) continue;
        // The rim is brought to the wheel's pose before it becomes its child. Scale and angles
        // follow afterwards because they are local, that is, relative to the new parent.
        rim->SetPositionAndRotation(wheels[i]->position(), wheels[i]->rotation());
        rim->SetParent(wheels[i], true);
        // Indices 0 and 1 are the front axle, and 2 upwards use the rear diameter. With radii of
        // 0.5 in front and 0.6 behind, the scales are 1 and 1.2. Odd indices are turned by 180
        // degrees: 1 and 3 on the right, then 5, 7 and so on among the extras.
        const float d = i < 2 ? frontDiameter : rearDiameter;
        rim->setLocalScale(Vector3{d, d, d});
        // The right-hand rims, and every second extra rear one, face the other way.
        rim->setLocalEulerAngles(Vector3{0, i % 2 == 0 ? 0.f : 180.f, 0});
    }
}

Task<> SpawnCustomizeHelper::ShowAccessory(std::shared_ptr<TruckPool> tp, std::string itemId, const char* slot,
                                           engine::Ref<engine::Transform> TruckProperties::*point,
                                           AccessoryLoader load,
                                           std::shared_ptr<CustomizationAccessoryPool> SpawnManager::*current) {
    // Takes the mount through a pointer to member, which lets one body serve all the accessory
    // slots. The slot name is used only for the log.
    engine::Transform* mount = tp && tp->TruckProperties ? ((*tp->TruckProperties).*point).get() : nullptr;
    if (!mount) {
        LogMissing(slot, tp.get(), "mount point");
        co_return;
    }
    const engine::Ref<SpawnManager> manager(&spawnManager);
    // The mount is passed besides its position and rotation, so the loader has the transform
    // itself as well as the pose.
    std::shared_ptr<CustomizationAccessoryPool> placed =
        co_await (spawnHelper.*load)(std::move(itemId), mount->position(), mount->rotation(), mount);
    // The manager's record changes only when a part was really placed; a load without a result
    // keeps the former pool as current.
    if (manager && placed) spawnManager.*current = std::move(placed);
}

// This and the five functions after it only choose arguments for ShowAccessory: log name, mount
// point, loader and current pool. The four must belong to the same slot, since a mismatch between
// two accessory slots would still compile.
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
    // Follows the same steps as ShowAccessory but stands apart because a bar has its own pool type
    // and announces itself through an event.
    engine::Transform* mount = tp && tp->TruckProperties ? tp->TruckProperties->barBullPoint.get() : nullptr;
    if (!mount) {
        LogMissing("ShowBarBull", tp.get(), "bull-bar mount point");
        co_return;
    }
    const engine::Ref<SpawnManager> manager(&spawnManager);
    std::shared_ptr<CustomizationBarPool> placed =
        co_await spawnHelper.ShowBarBull(std::move(itemId), mount->position(), mount->rotation(), mount);
    if (!manager || !placed) co_return;
    // The current pool is set before the event goes out, so a listener that reads it from the
    // manager finds the new bar.
    spawnManager.currentBarBullPool = placed;
    Events::Spawn::MyTrucksTruckCustomizeBarBullSpawned.Call(*placed);
}

Task<> SpawnCustomizeHelper::ShowBodyKit(std::shared_ptr<TruckPool>, std::string) { co_return; }

Task<> SpawnCustomizeHelper::ShowHorn(std::shared_ptr<TruckPool>, std::string) { co_return; }

Task<> SpawnCustomizeHelper::ShowTuningStance(std::shared_ptr<TruckPool> tp, OwnedTruck ownedTruck) {
    // Collects the wheels first and changes nothing until the values are known, so a missing wheel
    // or a failed lookup leaves the stance as it was.
    VehicleController* car = tp ? tp->RCC.get() : nullptr;
    std::vector<platform::vehicle::VehicleWheel*> wheels;
    if (car)
        for (const auto& wheel : {car->FrontLeftWheelCollider, car->FrontRightWheelCollider,
                                  car->RearLeftWheelCollider, car->RearRightWheelCollider})
            if (wheel && wheel->wheelCollider) wheels.push_back(wheel.get());
    // A null truck, a missing controller and a wheel without a collider all end up here with fewer
    // than four wheels. Past this point the truck and each collider can be dereferenced.
    if (wheels.size() != 4) {
        LogMissing("ShowTuningStance", tp.get(), "four main wheels with colliders");
        co_return;
    }

    M::Text height, camber;
    // An owned truck's own values win. If it is owned but has no data record, the catalogue values
    // of the model are used, as for a truck that is not owned.
    if (const OwnedTruck owned = OwnedTruckOf(*tp, std::move(ownedTruck)); owned && owned->inventoryTruckData) {
        height = owned->inventoryTruckData->TuningStanceHeight;
        camber = owned->inventoryTruckData->TuningStanceCamber;
    } else {
        PF_Economy* economy = Economy();
        const auto truck = economy ? CatalogueItem<M::EconomyTruck>(economy->truckList, tp->ItemId) : nullptr;
        // A model found in neither place has no stance to show, and this ends the walk that
        // called, not just this slot.
        if (!truck || !truck->economyTruckData)
            throw SpawnFailure("ShowTuningStance: " + tp->ItemId + " is neither owned nor in the catalogue");
        height = truck->economyTruckData->TuningStanceHeight;
        camber = truck->economyTruckData->TuningStanceCamber;
    }
    // The values are stored as text. Missing or unreadable text becomes 0, which is a valid camber
    // but lies below the least height, so the check below raises it to 0.04.
    float rideHeight = ParseInvariantFloat(height.value_or("")).value_or(0.f);
    float wheelCamber = ParseInvariantFloat(camber.value_or("")).value_or(0.f);
    // Values outside the range are replaced, not moved to the nearest bound: a camber of 20
    // becomes 0 and not 15, and a height of 0.5 becomes 0.04 and not 0.28.
    if (wheelCamber > kMaxCamber || wheelCamber < kMinCamber) wheelCamber = 0;
    if (rideHeight > kMaxHeight || rideHeight < kMinHeight) rideHeight = kMinHeight;
    for (platform::vehicle::VehicleWheel* wheel : wheels) wheel->camber = wheelCamber;
    // Ride height is applied as the suspension distance of the wheel's collider, whereas camber is
    // a value of the wheel itself.
    for (platform::vehicle::VehicleWheel* wheel : wheels) wheel->wheelCollider->suspensionDistance = rideHeight;
}

}  // namespace Jov
