/*
 * Holds one truck's new data, fifteen optional part slots and the AzureResponse fields, and lists
 * them all for JSON. No constructor makes the records, so a default-made answer starts with its
 * pointers empty, where ProfileDataResponse starts with its records made. A reader therefore has
 * to check a pointer before using it. The pointed-to types are only forward-declared, which keeps
 * their headers out of the files that include this one.
 */
#pragma once

#include "models/Nullable.h"
#include "models/functions/AzureResponse.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryAccessoryConsole;
struct InventoryAccessoryEmoji;
struct InventoryAccessoryFan;
struct InventoryAccessoryLeftWindow;
struct InventoryAccessoryWindow;
struct InventoryAccessoryWindshield;
struct InventoryBarBull;
struct InventoryBodyKit;
struct InventoryHorn;
struct InventoryInterior;
struct InventoryLed;
struct InventoryPaint;
struct InventoryRimFrontLine;
// The truck's own data; the other names declared here are part types.
struct InventoryTruckData;
struct InventoryVinyl;
struct InventoryWindowTint;

// A truck after a change: its new data and, per slot, at most one owned part the function made.
// ItemInstanceId names the truck.
struct TruckDataResponse : AzureResponse {
    Shared<InventoryTruckData> inventoryTruckData;  // the whole truck data after the change; replaces the cached copy
    // a part the function created for the truck, to add to the owned parts; absent for none
    Shared<InventoryPaint> paint;
    // From here to interior the rule for paint holds. The slots are independent, so one answer may
    // fill several of them or none.
    Shared<InventoryRimFrontLine> rimFrontLine;
    Shared<InventoryAccessoryConsole> accessoryConsole;
    Shared<InventoryAccessoryWindow> accessoryWindow;
    // A slot with its own type, not a variant of accessoryWindow; an answer can carry both.
    Shared<InventoryAccessoryLeftWindow> accessoryLeftWindow;
    Shared<InventoryAccessoryWindshield> accessoryWindshield;
    Shared<InventoryAccessoryFan> accessoryFan;
    Shared<InventoryAccessoryEmoji> accessoryEmoji;
    Shared<InventoryWindowTint> windowTint;
    Shared<InventoryBarBull> barBull;
    Shared<InventoryHorn> horn;
    Shared<InventoryLed> led;
    Shared<InventoryBodyKit> bodyKit;
    Shared<InventoryVinyl> vinyl;
    Shared<InventoryInterior> interior;

    static constexpr auto JsonFields() {
        // The slots are listed by hand. A member left out here would still compile but would be
        // missing from the schema, so add the JsonKey together with the field.
        return JsonSchema(JsonBase<AzureResponse>(),
                          JsonKey("inventoryTruckData", &TruckDataResponse::inventoryTruckData),
                          JsonKey("paint", &TruckDataResponse::paint),
                          JsonKey("rimFrontLine", &TruckDataResponse::rimFrontLine),
                          JsonKey("accessoryConsole", &TruckDataResponse::accessoryConsole),
                          JsonKey("accessoryWindow", &TruckDataResponse::accessoryWindow),
                          JsonKey("accessoryLeftWindow", &TruckDataResponse::accessoryLeftWindow),
                          JsonKey("accessoryWindshield", &TruckDataResponse::accessoryWindshield),
                          JsonKey("accessoryFan", &TruckDataResponse::accessoryFan),
                          JsonKey("accessoryEmoji", &TruckDataResponse::accessoryEmoji),
                          JsonKey("windowTint", &TruckDataResponse::windowTint),
                          JsonKey("barBull", &TruckDataResponse::barBull),
                          JsonKey("horn", &TruckDataResponse::horn),
                          JsonKey("led", &TruckDataResponse::led),
                          JsonKey("bodyKit", &TruckDataResponse::bodyKit),
                          JsonKey("vinyl", &TruckDataResponse::vinyl),
                          JsonKey("interior", &TruckDataResponse::interior));
    }
};
MODELS_JSON_RECORD(TruckDataResponse);

}  // namespace MAVO3::Server::Domain::Models
