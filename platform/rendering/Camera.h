#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace platform::rendering {

// A camera. Nothing is drawn; its enabled switch is the state that matters, and effects sit beside it on
// its object.
class Camera : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace platform::rendering
