/*
 * Places walkers on the lanes of a path and starts them. OnStarted spreads the configured walkers
 * along each lane, SpawnWalker adds one at a lane's start, and both go through SpawnAt, which
 * picks a template, turns the copy to face its next point and counts it for the lane. Point
 * indices for spawning come from PointCount, so the shortest lane sets the range for all of them.
 */
#include "platform/crowd/CrowdPath.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/BuiltIn.h"
#include "platform/crowd/IPathWalker.h"

namespace platform::crowd {

// One lane without points makes this 0, and SpawnAt then places nothing on any lane.
int CrowdPath::PointCount() const {
    if (lanes.empty()) return 0;
    std::size_t fewest = lanes.front().points.size();
    for (const CrowdLane& lane : lanes) fewest = std::min(fewest, lane.points.size());
    return static_cast<int>(fewest);
}

engine::Vector3 CrowdPath::Point(int w, int i) const {
    if (w < 0 || w >= LaneCount() || lanes[static_cast<std::size_t>(w)].points.empty()) return transform().position();
    const auto& points = lanes[static_cast<std::size_t>(w)].points;
    return transform().TransformPoint(points[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(points.size()) - 1))]);
}

engine::GameObject* CrowdPath::SpawnWalker(int lane, bool forward, float walk, float run) {
    // Without points the backward index is -1, which SpawnAt never uses because it refuses a count
    // of 0 first.
    return SpawnAt(lane, forward ? 0 : PointCount() - 1, forward, walk, run);
}

void CrowdPath::OnStarted() {
    const int count = PointCount();
    for (int w = 0; w < LaneCount(); ++w) {
        const CrowdLane& lane = lanes[static_cast<std::size_t>(w)];
        for (int k = 0; k < lane.walkers; ++k) {
            // Spread along the lane from the end they start at.
            const int step = k * count / std::max(1, lane.walkers);
            // With 10 points and 4 walkers the steps are 0, 2, 5, 7; walking backward they become
            // points 9, 7, 4, 2. More walkers than points share points: 4 walkers on 2 points get
            // 0, 0, 1, 1.
            SpawnAt(w, lane.forward ? step : count - 1 - step, lane.forward, walkSpeed, runSpeed);
        }
    }
}

engine::GameObject* CrowdPath::SpawnAt(int lane, int point, bool forward, float walk, float run) {
    const int count = PointCount();
    if (lane < 0 || lane >= LaneCount() || count == 0 || walkerTemplates.empty()) return nullptr;
    const engine::Vector3 position = Point(lane, point);
    const engine::Vector3 ahead = Point(lane, forward ? point + 1 : point - 1) - position;
    // Point clamps its index, so at the end of a lane the next point can be the same one. That
    // leaves no direction to look in, and the path's own rotation is used.
    const engine::Quaternion rotation =
        ahead.SqrMagnitude() > 1e-6f ? engine::Quaternion::LookRotation(ahead) : transform().rotation();
    const auto& source =
        walkerTemplates[static_cast<std::size_t>(engine::Random::Int(0, static_cast<int>(walkerTemplates.size())))];
    engine::GameObject* walker = engine::BuiltIn::Instantiate(source, position, rotation, &gameObject());
    if (!walker) return nullptr;
    // Grown on demand, since lanes can be added after the first spawn; SpawnCount answers 0 for a
    // lane not yet covered.
    if (spawned_.size() < lanes.size()) spawned_.resize(lanes.size(), 0);
    ++spawned_[static_cast<std::size_t>(lane)];
    IPathWalker* started = walker->FindBelow<IPathWalker>(true);
    if (!started) {
        engine::Log::Error("Crowd path walker has no path walker component: " + walker->name());
        // The walker stays in the scene, counted but not started.
        return walker;
    }
    started->MyStart(lane, point, animName, loop, forward, walk, run);
    started->InitializeAnimation(overrideAnimationMultiplier, walkAnimationMultiplier, runAnimationMultiplier);
    return walker;
}

int CrowdPath::Test::SpawnCount(const CrowdPath& path, int lane) {
    if (lane < 0 || lane >= static_cast<int>(path.spawned_.size())) return 0;
    return path.spawned_[static_cast<std::size_t>(lane)];
}

}  // namespace platform::crowd
