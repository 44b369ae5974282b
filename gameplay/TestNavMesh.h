#pragma once

#include <memory>

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/LineRenderer.h"
#include "platform/navigation/NavMeshPath.h"

namespace engine {
class GameObject;
}

namespace Jov {

// Developer tool: measures the navigation-mesh path from its object to a target, once a second, draws it and
// logs its length once. Where the path stops short of the target, a helper copy of `cubee` is put at the path's
// last corner and carries on towards the same target. A chain ends when a helper's path gets no further than
// the corner it was put at, and never grows past kMaxChain helpers.
class TestNavMesh : public engine::Component {
public:
    static constexpr int kMaxChain = 16;
    static constexpr float kStuck = 0.01f;

    engine::Ref<engine::Transform> target;
    engine::Vector3 destination;  // not read
    std::unique_ptr<platform::navigation::NavMeshPath> path;
    engine::Ref<engine::LineRenderer> ln;
    engine::Ref<engine::GameObject> cubee;
    bool ishelper = false;
    int minDistance = 0;
    float elapsed = 0;
    bool once = true;
    float Distance = 0;

    void SetTarget(engine::Transform* to) { target = to; }

    void OnStarted() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, target, destination, ln, cubee, ishelper, minDistance, once);

private:
    // At the path's last segment: the log, a helper's move, and the next helper when the path stops short.
    void AtPathEnd(engine::Vector3 lastCorner);
    engine::Routine PlaceHelper(engine::Vector3 at);

    // Helpers before this one in its chain, and where this helper was put.
    int _chainIndex = 0;
    engine::Vector3 _placedAt;
};

}  // namespace Jov
