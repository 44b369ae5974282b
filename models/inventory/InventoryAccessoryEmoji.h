#pragma once

#include "models/Nullable.h"
#include "models/inventory/InventoryItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryAccessoryEmojiData;

// An owned item of the backend item class "AccessoryEmoji".
struct InventoryAccessoryEmoji : InventoryItem {
    InventoryAccessoryEmoji();
    // Built from a backend item instance; the data record is read from the instance's custom data.
    InventoryAccessoryEmoji(Text itemId, Text itemInstanceId, Text displayName, const Map<Text>& customData);

    Text AccessoryEmojiName = "";  // the item's display name
    Shared<InventoryAccessoryEmojiData> inventoryAccessoryEmojiData;

    static constexpr auto JsonFields() {
        return JsonSchema(
            JsonBase<InventoryItem>(),
            JsonKey("AccessoryEmojiName", &InventoryAccessoryEmoji::AccessoryEmojiName),
            JsonKey("inventoryAccessoryEmojiData", &InventoryAccessoryEmoji::inventoryAccessoryEmojiData));
    }
};
MODELS_JSON_RECORD(InventoryAccessoryEmoji);

}  // namespace MAVO3::Server::Domain::Models
