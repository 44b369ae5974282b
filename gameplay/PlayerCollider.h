#pragma once

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace Jov {

// The player's truck, its trailer or the walking character, as the world's triggers know them: the "Player"
// tag, or the truck's layer 6 or the trailer's layer 17.
inline bool IsPlayerCollider(const engine::Collider& other) {
    const engine::GameObject& object = other.gameObject();
    return object.CompareTag("Player") || object.layer() == 6 || object.layer() == 17;
}

}  // namespace Jov
