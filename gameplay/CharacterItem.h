#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "gameplay/CharacterController.h"

namespace Jov {

// Marks the root object of a character; the spawner keeps it in the character's record, with the walking
// controller it refers to.
class CharacterItem : public engine::Component {
public:
    // The on-foot camera object: the main camera is put under it when the player leaves the truck; its first
    // child carries the aiming camera.
    engine::Ref<engine::GameObject> characterCamera;
    // The character's walking controller, none until the character has one.
    engine::Ref<CharacterController> character;

    ENGINE_COPYABLE(engine::Component, characterCamera, character);
};

}  // namespace Jov
