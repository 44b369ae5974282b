#pragma once

#include "engine/Component.h"

namespace Jov {

// The truck's vehicle controller, on the truck's root object (which also carries its rigid body). For now
// it only marks the truck; driving comes with the truck subsystem.
class VehicleController : public engine::Component {};

}  // namespace Jov
