#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// The member names are also the keys of the backend's price tables and balance maps. CM (cash), DM (diamonds) and
// TC (truck coins) are paid through the backend; RM (real money) through the platform store.
MODELS_ENUM(CurrencyCode, None, CM, DM, TC, RM);

}  // namespace MAVO3::Server::Domain::Models
