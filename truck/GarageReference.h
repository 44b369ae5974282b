#pragma once

#include "engine/Ref.h"
#include "models/world/CityType.h"
#include "truck/GarageController.h"

namespace Jov {

// A company garage and the city it stands in.
struct GarageReference {
    MAVO3::Server::Domain::Models::CityType cityType{};
    engine::Ref<GarageController> garageController;
};

}  // namespace Jov
