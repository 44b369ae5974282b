#include "content/play/GarageCommands.h"

#include <memory>
#include <type_traits>

#include "backend/CustomizeRequestMapping.h"
#include "content/play/AmountText.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIMenu.h"
#include "models/customize/CartSlots.h"
#include "models/customize/CustomizeInventoryShop.h"
#include "models/customize/CustomizeInventoryShopInteriorData.h"
#include "models/customize/CustomizeInventoryShopLedData.h"
#include "models/customize/CustomizeInventoryShopPaintData.h"
#include "models/customize/CustomizeInventoryShopWindowTintData.h"
#include "models/customize/CustomizeInventoryVinylData.h"
#include "models/customize/CustomizePurchaseShop.h"
#include "models/customize/CustomizePurchaseShopInteriorData.h"
#include "models/customize/CustomizePurchaseShopLedData.h"
#include "models/customize/CustomizePurchaseShopPaintData.h"
#include "models/customize/CustomizePurchaseShopVinylData.h"
#include "models/customize/CustomizePurchaseShopWindowTintData.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/ProfileGeneral.h"

namespace content::play {

namespace {

namespace M = MAVO3::Server::Domain::Models;

Jov::PlayFabManager* Backend() { return Jov::PlayFabManager::Instance.get(); }

template <class Store>
M::Shared<Store> StoreEntryFor(const std::vector<M::Shared<Store>>& stores, const std::string& itemId) {
    for (const auto& store : stores)
        if (store && Jov::PF::FirstItemIdOf(*store) == itemId) return store;
    return nullptr;
}

template <class Owned>
M::Shared<Owned> OwnedFor(const std::vector<M::Shared<Owned>>& owned, const std::string& itemId) {
    for (const auto& part : owned)
        if (part && part->ItemId == itemId) return part;
    return nullptr;
}

// Puts the first part of `sources` (the stores or the owned parts, which name their lists as the carts do)
// that `find` matches to the item into its slot's cart list, walking the slots in order.
template <class Sources, class Cart, class Find>
bool AddFirstMatch(const Sources& sources, Cart& cart, const std::string& itemId, const std::string& colour, Find find) {
    const auto slot = [&](const auto& from, auto& to) {
        using Entry = typename std::decay_t<decltype(*to)>::value_type::element_type;
        const auto part = find(from, itemId);
        if (part) to->push_back(M::detail::CartEntryOf<Entry>(part, colour.empty() ? M::Text{} : M::Text{colour}));
        return part != nullptr;
    };
    return slot(sources.paintList, cart.paintList) || slot(sources.rimFrontLineList, cart.rimFrontLineList) ||
           slot(sources.accessoryConsoleList, cart.accessoryConsoleList) ||
           slot(sources.accessoryWindowList, cart.accessoryWindowList) ||
           slot(sources.accessoryLeftWindowList, cart.accessoryLeftWindowList) ||
           slot(sources.accessoryWindshieldList, cart.accessoryWindshieldList) ||
           slot(sources.accessoryFanList, cart.accessoryFanList) || slot(sources.accessoryEmojiList, cart.accessoryEmojiList) ||
           slot(sources.barBullList, cart.barBullList) || slot(sources.bodyKitList, cart.bodyKitList) ||
           slot(sources.windowTintList, cart.windowTintList) || slot(sources.vinylList, cart.vinylList) ||
           slot(sources.hornList, cart.hornList) || slot(sources.ledList, cart.ledList) ||
           slot(sources.interiorList, cart.interiorList);
}

// A cart of the one part of the backend client's `sources` that `find` matches, raised with `raise`.
template <class Cart, class Sources, class Find, class Raise>
std::string RaiseCart(Sources Jov::PlayFabManager::*sources, const std::string& itemId, const std::string& colour,
                      const char* missing, Find find, Raise raise) {
    Jov::PlayFabManager* backend = Backend();
    if (!backend) return "the backend client is not running";
    Cart cart;
    if (!AddFirstMatch(backend->*sources, cart, itemId, colour, find)) return missing + itemId;
    raise(cart);
    return "";
}

// The catalogue item of an owned part, for the printout; the instance id when no list holds it.
template <class Owned>
bool NameOwned(const std::vector<M::Shared<Owned>>& owned, const std::string& instanceId, std::string& name) {
    for (const auto& part : owned)
        if (part && part->ItemInstanceId == instanceId) {
            name = part->ItemId.value_or(instanceId);
            return true;
        }
    return false;
}

}  // namespace

std::string GarageCommands::Upgrade(const std::string& kind) {
    namespace E = Jov::Events::UIMenu;
    if (kind == "engine") E::MyTrucksEngineUpgrade.Call();
    else if (kind == "turbo") E::MyTrucksTurboUpgrade.Call();
    else if (kind == "tire") E::MyTrucksTireUpgrade.Call();
    else if (kind == "gearbox") E::MyTrucksGearboxUpgrade.Call();
    else if (kind == "suspension") E::MyTrucksSuspensionUpgrade.Call();
    else if (kind == "fueltank") E::MyTrucksFuelTankUpgrade.Call();
    else return "there is no upgrade " + kind;
    return "";
}

std::string GarageCommands::SetStance(const std::string& height, const std::string& camber) {
    Jov::Events::UIMenu::TruckTuningStanceData.Call(height, camber);
    return "";
}

std::string GarageCommands::BuyPart(const std::string& itemId, const std::string& colour) {
    return RaiseCart<M::CustomizePurchaseShop>(
        &Jov::PlayFabManager::pfEconomy, itemId, colour, "no store sells the part ",
        [](const auto& list, const std::string& id) { return StoreEntryFor(list, id); },
        [](M::CustomizePurchaseShop& cart) { Jov::Events::UIMenu::BuyAndUseCustomizePurchaseShop.Call(cart); });
}

std::string GarageCommands::EquipPart(const std::string& itemId, const std::string& colour) {
    return RaiseCart<M::CustomizeInventoryShop>(
        &Jov::PlayFabManager::pfInventory, itemId, colour, "no owned part ",
        [](const auto& list, const std::string& id) { return OwnedFor(list, id); },
        [](M::CustomizeInventoryShop& cart) { Jov::Events::UIMenu::UseCustomizeInventoryShop.Call(cart); });
}

std::string GarageCommands::ShowroomTruck(const std::string& itemId) {
    Jov::PlayFabManager* backend = Backend();
    if (!backend) return "the backend client is not running";
    if (!StoreEntryFor(backend->pfEconomy.truckList, itemId)) return "the catalogue has no truck " + itemId;
    Jov::Events::UIMenu::ShowShowroomTruck.Call(itemId);
    return "";
}

std::string GarageCommands::PreviewPart(const std::string& itemId, const std::string& colour) {
    Jov::PlayFabManager* backend = Backend();
    const auto& general = backend ? backend->pfProfile.profileGeneral : nullptr;
    const std::string selected = general ? general->SelectedTruckInstanceId.value_or("") : "";
    if (selected.empty()) return "no truck is selected to preview on";
    return RaiseCart<M::CustomizePurchaseShop>(
        &Jov::PlayFabManager::pfEconomy, itemId, colour, "no store sells the part ",
        [](const auto& list, const std::string& id) { return StoreEntryFor(list, id); },
        [&selected](M::CustomizePurchaseShop& cart) {
            M::CustomizeInventoryShop nothingEquipped;
            Jov::Events::UIMenu::ShowMyTrucksCustomizeTruck.Call(selected, nothingEquipped, cart);
        });
}

std::string GarageCommands::ClaimDailyLogin() {
    Jov::Events::UICommon::DailyLoginRewardClaim.Call();
    return "";
}

std::string GarageCommands::FillVip(int segments) {
    Jov::Events::UIMenu::VipFill.Call(segments);
    return "";
}

std::string GarageCommands::BalancesLine() {
    Jov::PlayFabManager* backend = Backend();
    const auto balances = backend ? backend->pfInventory.virtualCurrency : nullptr;
    if (!balances) return "";
    return "Balances: cash " + AmountText(balances->CashCount) + ", diamonds " + AmountText(balances->DiamondCount) +
           ", truck coins " + AmountText(balances->TruckCoinCount);
}

std::vector<std::string> GarageCommands::Printout() {
    std::vector<std::string> lines;
    Jov::PlayFabManager* backend = Backend();
    if (!backend) return lines;
    if (std::string balances = BalancesLine(); !balances.empty()) lines.push_back(std::move(balances));
    const auto& general = backend->pfProfile.profileGeneral;
    const std::string selected = general ? general->SelectedTruckInstanceId.value_or("") : "";
    const auto& inventory = backend->pfInventory;
    for (const auto& truck : inventory.truckList) {
        if (!truck || truck->ItemInstanceId != selected || !truck->inventoryTruckData) continue;
        const M::InventoryTruckData& data = *truck->inventoryTruckData;
        lines.push_back("Truck " + truck->ItemId.value_or("") + ": engine " + std::to_string(data.EngineLevel) + ", turbo " +
                        std::to_string(data.TurboLevel) + ", tire " + std::to_string(data.TireLevel) + ", gearbox " +
                        std::to_string(data.GearboxLevel) + ", suspension " + std::to_string(data.SuspensionLevel) +
                        ", fuel tank " + std::to_string(data.NitroLevel) + ", stance " +
                        data.TuningStanceHeight.value_or("") + " / " + data.TuningStanceCamber.value_or(""));
        std::string fitted;
        const auto fit = [&](const char* slot, const M::Text& instanceId, const auto& owned) {
            const std::string id = instanceId.value_or("");
            if (id.empty()) return;
            std::string name = id;
            NameOwned(owned, id, name);
            fitted += (fitted.empty() ? "" : ", ") + std::string(slot) + " " + name;
        };
        fit("paint", data.PaintInstanceId, inventory.paintList);
        fit("rims", data.RimFrontLineInstanceId, inventory.rimFrontLineList);
        fit("console", data.AccessoryConsoleInstanceId, inventory.accessoryConsoleList);
        fit("window", data.AccessoryWindowInstanceId, inventory.accessoryWindowList);
        fit("left window", data.AccessoryLeftWindowInstanceId, inventory.accessoryLeftWindowList);
        fit("windshield", data.AccessoryWindshieldInstanceId, inventory.accessoryWindshieldList);
        fit("fan", data.AccessoryFanInstanceId, inventory.accessoryFanList);
        fit("emoji", data.AccessoryEmojiInstanceId, inventory.accessoryEmojiList);
        fit("bull bar", data.BarBullInstanceId, inventory.barBullList);
        fit("body kit", data.BodyKitInstanceId, inventory.bodyKitList);
        fit("window tint", data.WindowTintInstanceId, inventory.windowTintList);
        fit("vinyl", data.VinylInstanceId, inventory.vinylList);
        fit("horn", data.HornInstanceId, inventory.hornList);
        fit("led", data.LedInstanceId, inventory.ledList);
        fit("interior", data.InteriorInstanceId, inventory.interiorList);
        lines.push_back("Fitted: " + (fitted.empty() ? std::string("nothing") : fitted));
    }
    return lines;
}

}  // namespace content::play
