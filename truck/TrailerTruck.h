#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// The component on a trailer's root; the trailer's working comes with the truck's components.
class TrailerTruck : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
