#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace engine {

// Secondary motion of loose parts (hair, straps). Templates carry it; headless, there is nothing for it to do.
class SpringBone : public Component {
public:
    ENGINE_COPYABLE(Component);
};

}  // namespace engine
