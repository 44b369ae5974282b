/*
 * Gives bundle data a default-built LastConsumeDate instead of a null one, and provides the
 * record's JSON codec.
 */
#include "models/economy/EconomyBundleData.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/values/JovTimeData.h"

namespace MAVO3::Server::Domain::Models {

EconomyBundleData::EconomyBundleData() : LastConsumeDate(std::make_shared<Models::JovTimeData>()) {}

MODELS_JSON_CODEC(EconomyBundleData);

}  // namespace MAVO3::Server::Domain::Models
