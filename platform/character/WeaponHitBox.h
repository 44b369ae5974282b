#pragma once

#include "engine/CopyFields.h"
#include "engine/physics/BoxCollider.h"

namespace platform::character {

// The volume a weapon hurts: a trigger box that what it can hit recognises by its type.
class WeaponHitBox : public engine::BoxCollider {
public:
    WeaponHitBox() { trigger = true; }

    ENGINE_COPYABLE(engine::BoxCollider);
};

}  // namespace platform::character
