#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace platform::character {

// The kit's part for ammunition. Combat is left out, so it does nothing; it exists so character templates carry it
// and code can find and remove it.
class AmmoManager : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace platform::character
