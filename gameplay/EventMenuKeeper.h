#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// Marks the street events' menu object in the scene; it has no behaviour.
class EventMenuKeeper : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
