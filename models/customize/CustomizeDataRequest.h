/*
 * Collects the parts to buy in one request, with a separate list for each of fifteen slots. Every
 * list starts empty, so a caller fills just the slots that change. An entry carries its part's id
 * and price, and its slot is known solely from the list that holds it.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Forward declarations suffice for lists of shared pointers; code that creates or reads entries
// must include the part's own header.
struct CustomizeAccessoryData;
struct CustomizeBarData;
struct CustomizeBodyKitData;
struct CustomizeHornData;
struct CustomizeInteriorData;
struct CustomizeLedData;
struct CustomizePaintData;
struct CustomizeRimData;
struct CustomizeVinylData;
struct CustomizeWindowTintData;

// The buy list: catalogue parts to buy and fit, one list per slot. The keys are the backend's, body kit
// after LED; the left-window, windshield, fan and emoji keys have no "List" and "accessoryLeftwindow" a small w.
struct CustomizeDataRequest {
    List<Shared<CustomizePaintData>> paintList{Empty};
    List<Shared<CustomizeRimData>> rimFrontLineList{Empty};
    // The six accessory lists share one element type, so the compiler cannot catch an entry put in
    // the wrong one. A fan added to accessoryEmoji would be sent as an emoji.
    List<Shared<CustomizeAccessoryData>> accessoryConsoleList{Empty};
    List<Shared<CustomizeAccessoryData>> accessoryWindowList{Empty};
    // This name and the next three differ from the list names in MODELS_CART_SLOTS, such as
    // accessoryLeftWindowList, so InSlotOrder and EveryList cannot walk this struct. Copying from
    // a cart has to match these four by hand.
    List<Shared<CustomizeAccessoryData>> accessoryLeftwindow{Empty};
    List<Shared<CustomizeAccessoryData>> accessoryWindshield{Empty};
    List<Shared<CustomizeAccessoryData>> accessoryFan{Empty};
    List<Shared<CustomizeAccessoryData>> accessoryEmoji{Empty};
    List<Shared<CustomizeBarData>> barBullList{Empty};
    List<Shared<CustomizeWindowTintData>> windowTintList{Empty};
    List<Shared<CustomizeVinylData>> vinylList{Empty};
    List<Shared<CustomizeHornData>> hornList{Empty};
    List<Shared<CustomizeLedData>> ledList{Empty};
    List<Shared<CustomizeBodyKitData>> bodyKitList{Empty};
    List<Shared<CustomizeInteriorData>> interiorList{Empty};

    // Each key repeats its member's exact spelling, so tidying a key such as "accessoryLeftwindow"
    // would break the match with the backend. A list missing here would not be part of the schema,
    // even if filled.
    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("paintList", &CustomizeDataRequest::paintList),
                          JsonKey("rimFrontLineList", &CustomizeDataRequest::rimFrontLineList),
                          JsonKey("accessoryConsoleList", &CustomizeDataRequest::accessoryConsoleList),
                          JsonKey("accessoryWindowList", &CustomizeDataRequest::accessoryWindowList),
                          JsonKey("accessoryLeftwindow", &CustomizeDataRequest::accessoryLeftwindow),
                          JsonKey("accessoryWindshield", &CustomizeDataRequest::accessoryWindshield),
                          JsonKey("accessoryFan", &CustomizeDataRequest::accessoryFan),
                          JsonKey("accessoryEmoji", &CustomizeDataRequest::accessoryEmoji),
                          JsonKey("barBullList", &CustomizeDataRequest::barBullList),
                          JsonKey("windowTintList", &CustomizeDataRequest::windowTintList),
                          JsonKey("vinylList", &CustomizeDataRequest::vinylList),
                          JsonKey("hornList", &CustomizeDataRequest::hornList),
                          JsonKey("ledList", &CustomizeDataRequest::ledList),
                          JsonKey("bodyKitList", &CustomizeDataRequest::bodyKitList),
                          JsonKey("interiorList", &CustomizeDataRequest::interiorList));
    }
};
MODELS_JSON_RECORD(CustomizeDataRequest);

}  // namespace MAVO3::Server::Domain::Models
