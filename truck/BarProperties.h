#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// The holder on a bull bar of its light mounts; the mount lists come with the truck's components.
class BarProperties : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
