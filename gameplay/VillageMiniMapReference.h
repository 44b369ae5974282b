#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "models/world/VillageType.h"

namespace Jov {

// A village and its marker on the minimap.
struct VillageMiniMapReference {
    MAVO3::Server::Domain::Models::VillageType villageType = MAVO3::Server::Domain::Models::VillageType::None;
    engine::Ref<engine::Transform> miniMapTransform;
};

}  // namespace Jov
