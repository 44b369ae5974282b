#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace Jov {

// Keeps its object across top-level scene loads.
class GridLoadCollider : public engine::Component {
public:
    void OnCreated() override { engine::World::KeepAcrossLoads(&gameObject()); }

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
