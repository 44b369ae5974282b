#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// Keeps its object across scene loads from its creation.
class TrafficDisableCollider : public engine::Component {
public:
    void OnCreated() override;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
