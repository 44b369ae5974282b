#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// Marks the cab camera's object in a cab template.
class InteriorCameraControl : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
