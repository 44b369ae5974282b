#pragma once

#include "engine/Component.h"

namespace Jov {

// The truck's trigger hub: collisions and trigger areas the truck touches. For now it only marks the truck;
// its handling comes with the truck subsystem.
class CarCollision : public engine::Component {};

}  // namespace Jov
