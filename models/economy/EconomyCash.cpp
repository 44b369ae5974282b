/*
 * Creates a cash pack with a default data record, which SetData can replace along with the name,
 * and provides its JSON codec.
 */
#include "models/economy/EconomyCash.h"

#include <memory>
#include <utility>

#include "models/economy/EconomyCashData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyCash::EconomyCash() : economyCashData(std::make_shared<Models::EconomyCashData>()) {}

void EconomyCash::SetData(Text name, Shared<EconomyCashData> data) {
    CashName = std::move(name);
    economyCashData = std::move(data);
}

MODELS_JSON_CODEC(EconomyCash);

}  // namespace MAVO3::Server::Domain::Models
