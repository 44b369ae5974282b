/*
 * Creates a window item, takes its name and data record later through SetData, and provides its
 * JSON codec.
 */
#include "models/economy/EconomyAccessoryWindow.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyAccessoryWindowData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyAccessoryWindow::EconomyAccessoryWindow()
    : economyAccessoryWindowData(std::make_shared<Models::EconomyAccessoryWindowData>()) {}

EconomyAccessoryWindow::EconomyAccessoryWindow(Text itemId)
    : Item(std::move(itemId)), AccessoryWindowName(std::nullopt) {}

// Both values are overwritten, so a second call keeps nothing of the first; the item id is not
// touched.
void EconomyAccessoryWindow::SetData(Text name, Shared<EconomyAccessoryWindowData> data) {
    AccessoryWindowName = std::move(name);
    economyAccessoryWindowData = std::move(data);
}

MODELS_JSON_CODEC(EconomyAccessoryWindow);

}  // namespace MAVO3::Server::Domain::Models
