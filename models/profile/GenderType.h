/*
 * Lists the genders a profile can hold, with None for unset.
 */
#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

MODELS_ENUM(GenderType, None, Male, Female);

}  // namespace MAVO3::Server::Domain::Models
