/*
 * Lists the world's regions; None comes first and so is the zero value.
 */
#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

MODELS_ENUM(RegionType,
            None, Asia, Africa, NorthAmerica, SouthAmerica, Antarctica, Europe, Australia, FarEast, MiddleEast,
            CentralAmerica);

}  // namespace MAVO3::Server::Domain::Models
