#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// Gives every shown mesh at and below its object a mesh collider as it starts, unless the mesh's object already
// has a collider of some kind.
class MeshColliderAdder : public engine::Component {
public:
    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
