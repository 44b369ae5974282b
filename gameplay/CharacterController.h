#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// The on-foot player's walking controller, on the character. For now it holds the bones others hand things
// to; walking comes with the gameplay subsystem.
class CharacterController : public engine::Component {
public:
    // The right hand: a fuel pump's nozzle goes into it.
    engine::Ref<engine::Transform> RightHand;

    ENGINE_COPYABLE(engine::Component, RightHand);
};

}  // namespace Jov
