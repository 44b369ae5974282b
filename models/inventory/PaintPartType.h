#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// The keys of the part-to-colour table used when a paint is shown on a truck.
MODELS_ENUM(PaintPartType, None, FullBody, Caliper, Hood, Roof, BodySoftness, HoodSoftness, RoofSoftness);

}  // namespace MAVO3::Server::Domain::Models
