#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// The truck makers of the game world.
MODELS_ENUM(TruckCompanyType,
            None, Cad, CNTC, Global, Jcm, Keyworth, Nyundai, Parkerbilt, PasificOcean, Sacania, Sheep, Voldo,
            Walkswagen, YanCheng, Zercedes, Dap, Yveco, Mam, Renolt, Tord, WestenStar, Frightline);

}  // namespace MAVO3::Server::Domain::Models
