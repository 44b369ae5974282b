#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// Marks the root object of a character; the spawner keeps it in the character's record. The walking
// controller it refers to comes with the character.
class CharacterItem : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
