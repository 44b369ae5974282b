#pragma once

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace platform::navigation {

// A one-way way across a gap: while enabled, a path may go from the node nearest the start to the node nearest
// the end, never back. Destroying the component (at once, with engine::World::DestroyNow) removes it.
class NavMeshLink : public engine::Component {
public:
    engine::Ref<engine::Transform> startTransform;
    engine::Ref<engine::Transform> endTransform;

    void OnEnabled() override;
    void OnDisabled() override;

    ENGINE_COPYABLE(engine::Component, startTransform, endTransform);
};

}  // namespace platform::navigation
