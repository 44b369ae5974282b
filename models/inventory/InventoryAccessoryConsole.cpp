/*
 * Creates console accessories, either blank or from a backend item instance, and makes sure that
 * both kinds own a data record.
 */
#include "models/inventory/InventoryAccessoryConsole.h"

#include <memory>
#include <utility>

#include "models/inventory/InventoryAccessoryConsoleData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

InventoryAccessoryConsole::InventoryAccessoryConsole()
    : inventoryAccessoryConsoleData(std::make_shared<Models::InventoryAccessoryConsoleData>()) {}

// The ids go to the InventoryItem base and the name stays here; a null customData still yields a
// data record, with its listed field zeroed.
InventoryAccessoryConsole::InventoryAccessoryConsole(Text itemId, Text itemInstanceId, Text displayName,
                                                     const Map<Text>& customData)
    : InventoryItem(std::move(itemId), std::move(itemInstanceId)),
      AccessoryConsoleName(std::move(displayName)),
      inventoryAccessoryConsoleData(std::make_shared<Models::InventoryAccessoryConsoleData>(customData)) {}

MODELS_JSON_CODEC(InventoryAccessoryConsole);

}  // namespace MAVO3::Server::Domain::Models
