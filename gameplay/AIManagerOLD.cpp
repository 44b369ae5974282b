/*
 * Collects the paths under one transform into a shared list, then picks from that list by
 * distance.
 */
#include "gameplay/AIManagerOLD.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace Jov {

void AIManagerOLD::OnCreated() {
    if (Instance && Instance.get() != this) {
        engine::World::Destroy(this);
        return;
    }
    Instance = this;
}

void AIManagerOLD::OnStarted() {
    // The list is static, so entries left by an earlier instance would otherwise stay in it.
    _paths.clear();
    if (!_pathParents) return;
    for (std::size_t i = 0; i < _pathParents->ChildCount(); ++i) {
        engine::GameObject& child = _pathParents->Child(i)->gameObject();
        // A child without a path component may leave an empty entry, which SelectPath skips.
        _paths.push_back(child.Get<platform::camerarig::Path>());
        child.SetActive(false);
    }
}

engine::Transform* AIManagerOLD::SelectPath(const engine::Transform* tr) {
    engine::Transform* first = nullptr;
    engine::Transform* best = nullptr;
    float bestDistance = kFarthest;
    for (const auto& path : _paths) {
        if (!path) continue;
        // Remembered before the checks below, so a null `tr` or paths without waypoints still give
        // a result.
        if (!first) first = &path->transform();
        if (!tr || path->waypoints.empty()) continue;
        const float distance = engine::Vector3::Distance(path->WaypointWorld(0), tr->position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &path->transform();
        }
    }
    return best ? best : first;
}

}  // namespace Jov
