#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// On a wide body kit: how wide it makes the truck.
class WideBodyProperties : public engine::Component {
public:
    float width = 0;

    ENGINE_COPYABLE(engine::Component, width);
};

}  // namespace Jov
