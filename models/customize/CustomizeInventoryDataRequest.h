/*
 * Gathers everything to be fitted in one request, sorted into fifteen lists by slot. Most entries
 * are small records that name an owned item by its id, some with a colour or finish; a vinyl entry
 * carries its owned record instead. JsonFields pairs each list with its JSON key, and
 * TruckCustomizeInventoryShopListDataRequest wraps the result together with the truck's id.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Forward declarations are enough because the lists hold these types through Shared; code that
// looks inside an entry must include that entry's own header.
struct CustomizeInventoryAccessoryData;
struct CustomizeInventoryBarData;
struct CustomizeInventoryBodyKitData;
struct CustomizeInventoryHornData;
struct CustomizeInventoryInteriorData;
struct CustomizeInventoryLedData;
struct CustomizeInventoryPaintData;
struct CustomizeInventoryRimData;
struct CustomizeInventoryVinylData;
struct CustomizeInventoryWindowTintData;

// The equip list: owned parts to fit, one list per slot, body kit after LED.
struct CustomizeInventoryDataRequest {
    List<Shared<CustomizeInventoryPaintData>> paintList{Empty};
    List<Shared<CustomizeInventoryRimData>> rimFrontLineList{Empty};
    // The six accessory lists share one entry type that holds nothing but an id, so the slot is
    // known solely from the list. An id put in accessoryFanList instead of accessoryWindowList
    // still compiles.
    List<Shared<CustomizeInventoryAccessoryData>> accessoryConsoleList{Empty};
    List<Shared<CustomizeInventoryAccessoryData>> accessoryWindowList{Empty};
    List<Shared<CustomizeInventoryAccessoryData>> accessoryLeftWindowList{Empty};
    List<Shared<CustomizeInventoryAccessoryData>> accessoryWindshieldList{Empty};
    List<Shared<CustomizeInventoryAccessoryData>> accessoryFanList{Empty};
    List<Shared<CustomizeInventoryAccessoryData>> accessoryEmojiList{Empty};
    List<Shared<CustomizeInventoryBarData>> barBullList{Empty};
    List<Shared<CustomizeInventoryWindowTintData>> windowTintList{Empty};
    List<Shared<CustomizeInventoryVinylData>> vinylList{Empty};
    List<Shared<CustomizeInventoryHornData>> hornList{Empty};
    List<Shared<CustomizeInventoryLedData>> ledList{Empty};
    List<Shared<CustomizeInventoryBodyKitData>> bodyKitList{Empty};
    List<Shared<CustomizeInventoryInteriorData>> interiorList{Empty};

    static constexpr auto JsonFields() {
        // A new list needs a key here as well as a member above. The keys are separate strings, so
        // renaming a member leaves its JSON name unchanged.
        return JsonSchema(JsonKey("paintList", &CustomizeInventoryDataRequest::paintList),
                          JsonKey("rimFrontLineList", &CustomizeInventoryDataRequest::rimFrontLineList),
                          JsonKey("accessoryConsoleList", &CustomizeInventoryDataRequest::accessoryConsoleList),
                          JsonKey("accessoryWindowList", &CustomizeInventoryDataRequest::accessoryWindowList),
                          JsonKey("accessoryLeftWindowList", &CustomizeInventoryDataRequest::accessoryLeftWindowList),
                          JsonKey("accessoryWindshieldList", &CustomizeInventoryDataRequest::accessoryWindshieldList),
                          JsonKey("accessoryFanList", &CustomizeInventoryDataRequest::accessoryFanList),
                          JsonKey("accessoryEmojiList", &CustomizeInventoryDataRequest::accessoryEmojiList),
                          JsonKey("barBullList", &CustomizeInventoryDataRequest::barBullList),
                          JsonKey("windowTintList", &CustomizeInventoryDataRequest::windowTintList),
                          JsonKey("vinylList", &CustomizeInventoryDataRequest::vinylList),
                          JsonKey("hornList", &CustomizeInventoryDataRequest::hornList),
                          JsonKey("ledList", &CustomizeInventoryDataRequest::ledList),
                          JsonKey("bodyKitList", &CustomizeInventoryDataRequest::bodyKitList),
                          JsonKey("interiorList", &CustomizeInventoryDataRequest::interiorList));
    }
};
MODELS_JSON_RECORD(CustomizeInventoryDataRequest);

}  // namespace MAVO3::Server::Domain::Models
