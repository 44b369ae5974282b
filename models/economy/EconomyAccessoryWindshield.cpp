/*
 * Creates a windshield item, lets SetData fill in its name and data record, and provides its JSON
 * codec.
 */
#include "models/economy/EconomyAccessoryWindshield.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyAccessoryWindshieldData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// The data member has the same name as its type and hides it inside the class, so the type must be
// written with Models:: here.
EconomyAccessoryWindshield::EconomyAccessoryWindshield()
    : EconomyAccessoryWindshieldData(std::make_shared<Models::EconomyAccessoryWindshieldData>()) {}

EconomyAccessoryWindshield::EconomyAccessoryWindshield(Text itemId)
    : Item(std::move(itemId)), AccessoryWindshieldName(std::nullopt) {}

void EconomyAccessoryWindshield::SetData(Text name, Shared<Models::EconomyAccessoryWindshieldData> data) {
    AccessoryWindshieldName = std::move(name);
    EconomyAccessoryWindshieldData = std::move(data);
}

MODELS_JSON_CODEC(EconomyAccessoryWindshield);

}  // namespace MAVO3::Server::Domain::Models
