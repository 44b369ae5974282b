#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// The truck's vehicle controller, on the truck's root object (which also carries its rigid body). For now
// it only marks the truck; driving comes with the truck subsystem.
class VehicleController : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
