/*
 * Looks up trucks and parts in the backend's cached store and inventory lists, and turns them into
 * showroom events, deferred hub picks and printed lines. The lookups work on whatever the caches
 * hold at the moment of the call, and no request is sent from here. Functions that can fail return
 * the reason as text, with an empty string for success. HubPickFor only prepares an action: the
 * caller opens the category and then runs `raise`. Printout builds on BalancesLine and names
 * fitted parts through the owned lists.
 */
#include "content/play/GarageCommands.h"

#include <memory>
#include <type_traits>

#include "backend/CustomizeRequestMapping.h"
#include "ui/garage/CartSlotTable.h"
#include "content/play/AmountText.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "models/inventory/InventoryInteriorData.h"
#include "models/inventory/InventoryLedData.h"
#include "models/inventory/InventoryRimFrontLineData.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/inventory/InventoryPaintData.h"
#include "models/inventory/InventoryVinylData.h"
#include "models/inventory/InventoryWindowTintData.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/ProfileGeneral.h"

namespace content::play {

namespace {

namespace M = MAVO3::Server::Domain::Models;

Jov::PlayFabManager* Backend() { return Jov::PlayFabManager::Instance.get(); }

// Gives the first store entry whose first item is the wanted one, skipping null entries; null when
// no entry sells it.
template <class Store>
M::Shared<Store> StoreEntryFor(const std::vector<M::Shared<Store>>& stores, const std::string& itemId) {
    for (const auto& store : stores)
        if (store && Jov::PF::FirstItemIdOf(*store) == itemId) return store;
    return nullptr;
}

// Several copies of one catalogue item can be owned; the first in list order is taken, whichever
// instance that is.
template <class Owned>
M::Shared<Owned> OwnedFor(const std::vector<M::Shared<Owned>>& owned, const std::string& itemId) {
    for (const auto& part : owned)
        if (part && part->ItemId == itemId) return part;
    return nullptr;
}

// The hub's category button of each slot, in slot order.
constexpr const char* kCategoryButtons[] = {
    "PaintButton",     "RimButton",     "AccessoryButton", "AccessoryButton", "AccessoryButton",
    "AccessoryButton", "AccessoryButton", "AccessoryButton", "BarButton",     "BodyKitButton",
    "WindowTintButton", "VinylButton",  "HornButton",      "LedButton",       "InteriorButton",
};

// The colour saved with an owned part of a colourable kind; empty for the other kinds.
template <class Owned>
std::string SavedColourOf(const Owned&) {
    // The fallback for kinds without a colour. The plain overloads below win over this template
    // for their exact types, so a vinyl gives its saved colour while a horn ends up here. A new
    // colourable kind needs its own overload, or its colour silently stays out of the printout.
    return "";
}
template <class Data>
std::string ColourIn(const M::Shared<Data>& data) {
    // Both a part without data and data without a colour come out as an empty text, which
    // NameOwned takes as no colour to print.
    return data ? data->ColorHexCode.value_or("") : "";
}
std::string SavedColourOf(const M::InventoryRimFrontLine& part) { return ColourIn(part.inventoryRimFrontLineData); }
std::string SavedColourOf(const M::InventoryWindowTint& part) { return ColourIn(part.inventoryWindowTintData); }
std::string SavedColourOf(const M::InventoryVinyl& part) { return ColourIn(part.inventoryVinylData); }
std::string SavedColourOf(const M::InventoryLed& part) { return ColourIn(part.inventoryLedData); }
std::string SavedColourOf(const M::InventoryInterior& part) { return ColourIn(part.inventoryInteriorData); }

// The catalogue item of an owned part, with its saved colour where it has one, for the printout; the instance
// id when no list holds it.
template <class Owned>
bool NameOwned(const std::vector<M::Shared<Owned>>& owned, const std::string& instanceId, std::string& name) {
    // `name` is written only on a match, so the caller can put its fallback there beforehand.
    for (const auto& part : owned)
        if (part && part->ItemInstanceId == instanceId) {
            name = part->ItemId.value_or(instanceId);
            if (const std::string colour = SavedColourOf(*part); !colour.empty()) name += " " + colour;
            return true;
        }
    return false;
}

}  // namespace

std::string GarageCommands::ShowroomTruck(const std::string& itemId) {
    Jov::PlayFabManager* backend = Backend();
    if (!backend) return "the backend client is not running";
    // Checked before the event is raised, so an unknown id is answered with a message and the
    // showroom is left as it was.
    if (!StoreEntryFor(backend->pfEconomy.truckList, itemId)) return "the catalogue has no truck " + itemId;
    Jov::Events::UIMenu::ShowShowroomTruck.Call(itemId);
    return "";
}

// `pick` is filled only on success; after an error it still holds what the caller passed in. The
// search goes by slot order, and the slot that has the item decides both the event and the
// category button.
std::string GarageCommands::HubPickFor(const std::string& itemId, const std::string& colour, bool owned, HubPick& pick) {
    Jov::PlayFabManager* backend = Backend();
    if (!backend) return "the backend client is not running";
    bool found = false;
    // The lambda is generic because the slots' caches hold different part types. It has no way to
    // stop the walk, so `found` turns the remaining visits into no-ops and keeps a later slot from
    // overwriting the pick.
    Jov::cart_slots::ForEachSlot([&](const auto& slot) {
        if (found) return;
        if (owned) {
            const auto part = OwnedFor(backend->pfInventory.*slot.ownedCache, itemId);
            if (!part) return;
            // The event is captured by reference and must outlive the pick. The part's shared
            // handle and the colour are captured by value, so `raise` can run after this call has
            // returned, even if the cache has been refilled by then.
            pick.raise = [&event = slot.selected, part, colour] { Jov::cart_slots::Raise(event, *part, colour); };
        } else {
            const auto part = StoreEntryFor(backend->pfEconomy.*slot.storeCache, itemId);
            if (!part) return;
            pick.raise = [&event = slot.addCart, part, colour] { Jov::cart_slots::Raise(event, *part, colour); };
        }
        found = true;
        // slot.index must stay within the table's 15 entries, 0 to 14, and follow its order.
        // Indexes 2 to 7 share the accessory button, so a part from slot 5 opens the same category
        // as one from slot 2.
        pick.categoryButton = kCategoryButtons[slot.index];
    });
    if (!found) return (owned ? "no owned part " : "no store sells the part ") + itemId;
    return "";
}

std::string GarageCommands::BalancesLine() {
    Jov::PlayFabManager* backend = Backend();
    const auto balances = backend ? backend->pfInventory.virtualCurrency : nullptr;
    // Also empty while the client runs but holds no balances yet; Printout then leaves the line
    // out.
    if (!balances) return "";
    return "Balances: cash " + AmountText(balances->CashCount) + ", diamonds " + AmountText(balances->DiamondCount) +
           ", truck coins " + AmountText(balances->TruckCoinCount);
}

// Only what is available gets printed: without a client nothing, and without a matching selected
// truck just the balances.
std::vector<std::string> GarageCommands::Printout() {
    std::vector<std::string> lines;
    Jov::PlayFabManager* backend = Backend();
    if (!backend) return lines;
    if (std::string balances = BalancesLine(); !balances.empty()) lines.push_back(std::move(balances));
    const auto& general = backend->pfProfile.profileGeneral;
    const std::string selected = general ? general->SelectedTruckInstanceId.value_or("") : "";
    const auto& inventory = backend->pfInventory;
    for (const auto& truck : inventory.truckList) {
        // Trucks whose data is absent are passed over, as the levels and fitted ids below are read
        // straight from it.
        if (!truck || truck->ItemInstanceId != selected || !truck->inventoryTruckData) continue;
        const M::InventoryTruckData& data = *truck->inventoryTruckData;
        // The level held in NitroLevel is the one printed as the fuel tank, and the stance is
        // printed with height before camber.
        lines.push_back("Truck " + truck->ItemId.value_or("") + ": engine " + std::to_string(data.EngineLevel) + ", turbo " +
                        std::to_string(data.TurboLevel) + ", tire " + std::to_string(data.TireLevel) + ", gearbox " +
                        std::to_string(data.GearboxLevel) + ", suspension " + std::to_string(data.SuspensionLevel) +
                        ", fuel tank " + std::to_string(data.NitroLevel) + ", stance " +
                        data.TuningStanceHeight.value_or("") + " / " + data.TuningStanceCamber.value_or(""));
        std::string fitted;
        // Adds one slot to the "Fitted" line, or nothing when the slot is empty. It is generic
        // because each slot's owned list has its own element type. For example, a vinyl instance
        // "i7" owned as "vinyl_003" with colour 00FF00 adds "vinyl vinyl_003 00FF00".
        const auto fit = [&](const char* slot, const M::Text& instanceId, const auto& owned) {
            const std::string id = instanceId.value_or("");
            if (id.empty()) return;
            // Set first so that a part no owned list knows is still printed, under its instance
            // id.
            std::string name = id;
            NameOwned(owned, id, name);
            fitted += (fitted.empty() ? "" : ", ") + std::string(slot) + " " + name;
        };
        // Each id must be paired with the owned list of its own kind; with another list the lookup
        // finds no match and the raw instance id gets printed.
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
        // The fitted paint's colours and softness texts, as the backend keeps them.
        for (const auto& paint : inventory.paintList) {
            // The paint has several colours instead of one, so it gets a line of its own and has
            // no SavedColourOf overload.
            if (!paint || !paint->inventoryPaintData || paint->ItemInstanceId != data.PaintInstanceId) continue;
            const M::InventoryPaintData& saved = *paint->inventoryPaintData;
            lines.push_back("Paint " + paint->ItemId.value_or("") + ": body " + saved.FullBodyColor.value_or("") + " " +
                            saved.BodySoftness.value_or("") + ", hood " + saved.HoodColor.value_or("") + " " +
                            saved.HoodSoftness.value_or("") + ", roof " + saved.RoofColor.value_or("") + " " +
                            saved.RoofSoftness.value_or(""));
        }
    }
    return lines;
}

}  // namespace content::play
