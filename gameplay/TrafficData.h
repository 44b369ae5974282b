#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// A marker of the traffic's scene data; it has no behaviour.
class TrafficData : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
