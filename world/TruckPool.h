#pragma once

#include <string>

#include "engine/Ref.h"
#include "truck/VehicleController.h"

namespace Jov {

// A spawned truck: its catalogue item id and its vehicle controller, which sits on the truck's root object.
struct TruckPool {
    std::string ItemId;
    engine::Ref<VehicleController> RCC;
};

}  // namespace Jov
