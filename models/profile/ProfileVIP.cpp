/*
 * Builds the VIP record and its codec; the two currencies start as separate objects, so changing
 * one leaves the other alone.
 */
#include "models/profile/ProfileVIP.h"

#include <memory>

#include "models/economy/JovCurrency.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

ProfileVIP::ProfileVIP()
    : usedCurrency(std::make_shared<Models::JovCurrency>()),
      rechargeableCurrency(std::make_shared<Models::JovCurrency>()) {}

MODELS_JSON_CODEC(ProfileVIP);

}  // namespace MAVO3::Server::Domain::Models
