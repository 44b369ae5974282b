/*
 * Constructs a fan item, fills it through SetData and provides its JSON codec.
 */
#include "models/economy/EconomyAccessoryFan.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyAccessoryFanData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// The record is made here because the header only forward-declares its type, and make_shared needs
// the full definition.
EconomyAccessoryFan::EconomyAccessoryFan()
    : economyAccessoryFanData(std::make_shared<Models::EconomyAccessoryFanData>()) {}

EconomyAccessoryFan::EconomyAccessoryFan(Text itemId) : Item(std::move(itemId)), AccessoryFanName(std::nullopt) {}

void EconomyAccessoryFan::SetData(Text name, Shared<EconomyAccessoryFanData> data) {
    AccessoryFanName = std::move(name);
    economyAccessoryFanData = std::move(data);
}

MODELS_JSON_CODEC(EconomyAccessoryFan);

}  // namespace MAVO3::Server::Domain::Models
