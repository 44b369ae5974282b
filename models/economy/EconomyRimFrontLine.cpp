/*
 * Builds a rim front line item, fills in its name and data record, and defines its JSON codec.
 */
#include "models/economy/EconomyRimFrontLine.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyRimFrontLineData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyRimFrontLine::EconomyRimFrontLine()
    : economyRimFrontLineData(std::make_shared<Models::EconomyRimFrontLineData>()) {}

// The data pointer has no initializer here, so it starts null and needs a check until SetData
// supplies one.
EconomyRimFrontLine::EconomyRimFrontLine(Text itemId) : Item(std::move(itemId)), RimFrontLineName(std::nullopt) {}

void EconomyRimFrontLine::SetData(Text name, Shared<EconomyRimFrontLineData> data) {
    RimFrontLineName = std::move(name);
    economyRimFrontLineData = std::move(data);
}

MODELS_JSON_CODEC(EconomyRimFrontLine);

}  // namespace MAVO3::Server::Domain::Models
