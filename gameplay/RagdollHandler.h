#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace Jov {

// A ragdoll's bodies, damped and heavier, each velocity component held within [minVelocity, maxVelocity]
// every frame so a hit never throws a limb across the map.
class RagdollHandler : public engine::Component {
public:
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodyList;
    float minVelocity = -10;
    float maxVelocity = 10;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
