/*
 * Provides both ways to build a penalty, blank or from a given order and fine, and expands its
 * codec.
 */
#include "models/content/ViolationPenalty.h"

#include <memory>
#include <utility>

#include "models/economy/JovCurrency.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

ViolationPenalty::ViolationPenalty() : penaltyCurrency(std::make_shared<Models::JovCurrency>()) {}

// Keeps the pointer it is given, so a null pc leaves penaltyCurrency null, unlike the default
// constructor.
ViolationPenalty::ViolationPenalty(int order, Shared<JovCurrency> pc) : Order(order), penaltyCurrency(std::move(pc)) {}

MODELS_JSON_CODEC(ViolationPenalty);

}  // namespace MAVO3::Server::Domain::Models
