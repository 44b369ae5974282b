#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// Marks a wiper in a cab template.
class Wiper : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
