/*
 * Answers ray queries and reads or sets the physics settings by passing each call on to the
 * PhysicsSystem of the current run, so no state is held here. Ray and RayAll share one search and
 * differ in the flag that keeps the nearest hit alone. The Test calls expose the records and pairs
 * of that same system.
 */
#include "engine/physics/Physics.h"

#include <cmath>
#include <sstream>

#include "engine/Log.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

std::optional<RaycastHit> Physics::Ray(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                       QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    // The flag true keeps the nearest hit alone, so the list comes back with one element or none.
    PhysicsSystem::Current().Raycast(engine::Ray(origin, direction), maxDistance, mask, triggers, true, hits);
    if (hits.empty()) return std::nullopt;
    return std::move(hits.front());
}

std::vector<RaycastHit> Physics::RayAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                        QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    PhysicsSystem::Current().Raycast(engine::Ray(origin, direction), maxDistance, mask, triggers, false, hits);
    return hits;
}

Vector3 Physics::gravity() { return PhysicsSystem::Current().gravity; }
void Physics::setGravity(Vector3 gravity) {
    // One infinite or NaN component refuses the whole vector and the old gravity stays. Let
    // through, it would make the summed velocity non-finite in MoveBodies, which then skips the
    // move of each body that uses gravity.
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) {
        std::ostringstream line;
        line << "Physics.gravity: " << gravity << " is not a finite number; ignored";
        Log::Error(line.str());
        return;
    }
    PhysicsSystem::Current().gravity = gravity;
}
bool Physics::queriesHitTriggers() { return PhysicsSystem::Current().queriesHitTriggers; }
void Physics::setQueriesHitTriggers(bool hit) { PhysicsSystem::Current().queriesHitTriggers = hit; }

const std::vector<Physics::Test::ForceRecord>& Physics::Test::Forces() { return PhysicsSystem::Current().Forces(); }
void Physics::Test::ClearForces() { PhysicsSystem::Current().ClearForces(); }
std::vector<Physics::Test::Overlap> Physics::Test::Overlaps() { return PhysicsSystem::Current().Overlaps(); }
std::vector<Physics::Test::Touch> Physics::Test::Contacts() { return PhysicsSystem::Current().Contacts(); }
void Physics::Test::SetIntegration(bool on) { PhysicsSystem::Current().integration = on; }
std::int64_t Physics::Test::StepCount() { return PhysicsSystem::Current().StepCount(); }

}  // namespace engine
