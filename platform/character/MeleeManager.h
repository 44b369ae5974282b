#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace platform::character {

// The kit's part for melee weapons. Combat is left out, so it does nothing; it exists so character templates carry it
// and code can find and remove it.
class MeleeManager : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace platform::character
