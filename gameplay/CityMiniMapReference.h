#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "models/world/CityType.h"

namespace Jov {

// A city and its marker on the minimap.
struct CityMiniMapReference {
    MAVO3::Server::Domain::Models::CityType cityType = MAVO3::Server::Domain::Models::CityType::None;
    engine::Ref<engine::Transform> miniMapTransform;
};

}  // namespace Jov
