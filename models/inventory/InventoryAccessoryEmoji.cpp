/*
 * Creates emoji accessories, either blank or from a backend item instance, each with a data record
 * of its own.
 */
#include "models/inventory/InventoryAccessoryEmoji.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryAccessoryEmojiData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// The data record is default-constructed here and does not pass through CustomDataReader, so its
// fields keep their declared defaults instead of being zeroed.
InventoryAccessoryEmoji::InventoryAccessoryEmoji()
    : inventoryAccessoryEmojiData(std::make_shared<Models::InventoryAccessoryEmojiData>()) {}

InventoryAccessoryEmoji::InventoryAccessoryEmoji(Text itemId, Text itemInstanceId, Text displayName,
                                                 const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      AccessoryEmojiName(std::move(displayName)),
      inventoryAccessoryEmojiData(std::make_shared<Models::InventoryAccessoryEmojiData>(customData)) {}

MODELS_JSON_CODEC(InventoryAccessoryEmoji);

}  // namespace MAVO3::Server::Domain::Models
