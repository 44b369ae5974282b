/*
 * Recalculates a path on a timer, while the length and the line are rebuilt from the stored
 * corners each frame. The first path with a segment triggers AtPathEnd once, which logs, moves a
 * helper and may start PlaceHelper. That routine hands target, template and chain position to the
 * next helper, which repeats the process.
 */
#include "gameplay/TestNavMesh.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/resources/BuiltIn.h"
#include "engine/math/Quaternion.h"
#include "platform/navigation/NavMesh.h"

namespace Jov {

using platform::navigation::NavMesh;

// Each object draws its own line: a helper copied with its original's line gets a copy of it.
void TestNavMesh::OnStarted() {
    path = std::make_unique<platform::navigation::NavMeshPath>();
    if (!ln) return;
    engine::GameObject* copy = engine::BuiltIn::Instantiate(&ln->gameObject());
    ln = copy ? copy->Get<engine::LineRenderer>() : nullptr;
}

void TestNavMesh::OnFrame() {
    Distance = 0;
    if (!target || !path) return;
    elapsed += static_cast<float>(engine::Time::frameDelta());
    if (elapsed > 1) {
        // Subtracting the second keeps the remainder: 1.02 leaves 0.02, so the interval does not
        // drift with the frame rate.
        elapsed -= 1;
        NavMesh::CalculatePath(transform().position(), target->position(), NavMesh::AllAreas, *path);
    }
    const auto& corners = path->corners;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        Distance += engine::Vector3::Distance(corners[i], corners[i + 1]);
        if (ln) {
            ln->setPositionCount(static_cast<int>(corners.size()) - 1);
            ln->SetPosition(static_cast<int>(i), corners[i]);
        }
        // With four corners this is true at i = 2, the last segment, when Distance is complete. A
        // path of fewer than two corners never gets here, so `once` stays set for a later one.
        if (i + 2 == corners.size() && once) AtPathEnd(corners.back());
    }
}

void TestNavMesh::AtPathEnd(engine::Vector3 lastCorner) {
    once = false;
    engine::Log::Info(gameObject().name() + " -> " + target->gameObject().name() + " :  " + std::to_string(Distance));
    if (ishelper) transform().setPosition(lastCorner);
    if (engine::Vector3::Distance(transform().position(), target->position()) <= static_cast<float>(minDistance)) return;
    if (ishelper && engine::Vector3::Distance(lastCorner, _placedAt) < kStuck) {
        engine::Log::Warning(gameObject().name() + ": the path gets no further; the helper chain ends here");
        return;
    }
    // The first object has index 0 and each helper one more, so the helper with index 16 places no
    // other.
    if (_chainIndex >= kMaxChain) {
        engine::Log::Warning(gameObject().name() + ": " + std::to_string(kMaxChain) +
                             " helpers in a chain; it ends here");
        return;
    }
    StartRoutine(PlaceHelper(lastCorner));
}

engine::Routine TestNavMesh::PlaceHelper(engine::Vector3 at) {
    if (!cubee) co_return;
    engine::GameObject* placed = engine::BuiltIn::Instantiate(cubee.get(), at, engine::Quaternion::identity());
    if (!placed) co_return;
    placed->SetActive(true);
    // The copy may be destroyed during the wait, so it is held by a reference and tested
    // afterwards.
    const engine::Ref<engine::GameObject> copy(placed);
    co_await engine::Wait::EndOfFrame();
    TestNavMesh* helper = copy ? copy->Get<TestNavMesh>() : nullptr;
    if (!helper) co_return;
    helper->ishelper = true;
    helper->target = target;
    // The chain goes on with the same template.
    helper->cubee = cubee;
    helper->_chainIndex = _chainIndex + 1;
    helper->_placedAt = at;
    // Enabling comes last, so a helper whose component starts disabled has its target and chain
    // data before it runs.
    helper->setEnabled(true);
}

}  // namespace Jov
