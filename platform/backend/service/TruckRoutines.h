#pragma once

// What trucks and their parts are made of on the service side: the slot table, fitting a truck's factory
// parts, granting a truck, and the truck and part records the client reads.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/service/Inventory.h"
#include "platform/backend/service/ServiceJson.h"

namespace platform::backend::service {

struct CallContext;
struct CatalogueItem;

// One customisation slot.
struct TruckSlot {
    const char* name;         // "paint", "rims", ...
    const char* itemClass;    // catalogue class, e.g. "RimFrontLine"
    const char* truckKey;     // the truck's custom-data key naming the fitted part
    const char* equipList;    // list in the equip request
    const char* buyList;      // list in the buy request
    const char* store;        // the slot's store
    const char* responseKey;  // key of the part record in the truck response
    bool keepsColour;         // the part stores a "Color" of its own
    bool fitChecked;          // the catalogue truckList must name the truck
};
// The fifteen slots, in slot order.
const std::vector<TruckSlot>& TruckSlots();
const TruckSlot* SlotOfClass(std::string_view itemClass);

struct FitResult {
    ItemInstance truck;                 // as stored after fitting
    std::vector<ItemInstance> created;  // the parts created now, at most one per slot
};
// Gives an owned truck every factory part it lacks, with the default colours, and fills absent stance and
// level keys. Idempotent.
FitResult FitFactory(CallContext& ctx, const ItemInstance& truck);

// GRANT of a truck followed by FitFactory. The prize record {truckName, truckItemId, truckDataResponse}; the
// empty record {"", "", default response} for a truck already owned.
Json GrantTruck(CallContext& ctx, const std::string& itemId);
// GRANT of any item where every truck granted (directly or inside bundles) is fitted; `firstTruckPrize`
// receives the prize record of the first truck, when there is one (it is left as it was otherwise). The list
// is GRANT's, with each truck as stored after fitting; the factory parts made for it are not listed (they are
// in the prize record).
std::vector<ItemInstance> GrantFitted(CallContext& ctx, const std::string& itemId, Json* firstTruckPrize = nullptr);

// InventoryTruckData with all its fields, from the truck's custom data (missing: id "", level 0, stance
// "0.04" / "0").
Json TruckData(const ItemInstance& truck);
// The owned record of a part: {ItemId, ItemInstanceId, <Class>Name, inventory<Class>Data}.
Json PartRecord(const ItemInstance& part);
// TruckDataResponse: the truck's instance id, the balances, its data, and a record under each given part's
// response key (the others null).
Json TruckResponse(CallContext& ctx, const ItemInstance& truck, const std::vector<ItemInstance>& parts);
// The response for no truck: empty ids, balances, default data, no parts.
Json EmptyTruckResponse(CallContext& ctx);

// ---- Catalogue parts ------------------------------------------------------------------------------------

// Whether a catalogue paint is metallic (its PaintType, by member name in any case or by number).
bool IsMetallicPaint(const CatalogueItem& paint);
// A catalogue part's own colour (its ColorHexCode), upper case; nullopt when it has no valid one.
std::optional<std::string> CatalogueColour(const CatalogueItem& part);
// Whether the part's truckList names the truck's catalogue id.
bool PartFitsTruck(const CatalogueItem& part, std::string_view truckItemId);

// What the player chose for a paint; a colour or softness left empty takes the catalogue colour or "0".
struct PaintChoice {
    std::optional<std::string> colours[4];   // full body, caliper, hood, roof: "RRGGBB"
    std::optional<std::string> softness[3];  // body, hood, roof: invariant decimal texts
};
// The custom data of an owned paint bound to a truck: "Truck", "IsMetallic" (from the catalogue's PaintType,
// never from a request), the four colours and the three softness texts.
Json PaintCustomData(const std::string& truckInstanceId, const CatalogueItem& paint, const PaintChoice& choice = {});

}  // namespace platform::backend::service
