/*
 * Sets up a left-window item with or without a data record, and provides its JSON codec.
 */
#include "models/economy/EconomyAccessoryLeftWindow.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyAccessoryLeftWindowData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyAccessoryLeftWindow::EconomyAccessoryLeftWindow()
    : economyAccessoryLeftWindowData(std::make_shared<Models::EconomyAccessoryLeftWindowData>()) {}

// The name becomes nullopt instead of the header's empty string, so an item not yet filled differs
// from one with a blank name.
EconomyAccessoryLeftWindow::EconomyAccessoryLeftWindow(Text itemId)
    : Item(std::move(itemId)), AccessoryLeftWindowName(std::nullopt) {}

void EconomyAccessoryLeftWindow::SetData(Text name, Shared<EconomyAccessoryLeftWindowData> data) {
    AccessoryLeftWindowName = std::move(name);
    economyAccessoryLeftWindowData = std::move(data);
}

MODELS_JSON_CODEC(EconomyAccessoryLeftWindow);

}  // namespace MAVO3::Server::Domain::Models
