/*
 * Sways a building's floors as a chain of damped springs, and destroys objects after a set time.
 * OnStarted records the offset from the ground and the floors' positions, and OnPhysicsStep does
 * nothing until that has succeeded. A step computes the whole chain from posOld before it moves a
 * floor.
 */
#include "gameplay/BuildingShaker.h"

#include <string>

#include "engine/World.h"

namespace Jov {

using engine::Vector3;

// Fewer than two floors leave nothing to sway against, and a mass of 0 or less no motion a spring could give.
void BuildingShaker::OnStarted() {
    if (floorArray.size() < 2) return _warning.Warn(gameObject().name() + ": a shaking building needs two floors");
    if (m <= 0) return _warning.Warn(gameObject().name() + ": a shaking building needs a mass above 0");
    groundObj = engine::World::FindTagged(kGroundTag);
    if (!groundObj) return _warning.Warn(gameObject().name() + ": a shaking building needs a ground to stand on");
    startPos = transform().position() - groundObj->transform().position();
    posOld.clear();
    for (const auto& floor : floorArray) posOld.push_back(floor ? floor->position() : Vector3::zero());
    posNew.assign(floorArray.size(), Vector3::zero());
    velArray.assign(floorArray.size(), Vector3::zero());
    // The constants scale with the mass, which cancels out: m = 10 gives k = 20 and c = 2, m = 1
    // gives 2 and 0.2, and both sway alike.
    k = 2 * m;
    c = k / 10;
    _ready = true;
}

void BuildingShaker::OnPhysicsStep() {
    if (!_ready || !groundObj) return;
    transform().setPosition(groundObj->transform().position() + startPos);
    const Vector3 root = transform().position();
    const std::size_t top = posOld.size() - 1;
    for (std::size_t i = 0; i <= top; ++i) {
        const Vector3 p = posOld[i];
        Vector3 force;
        if (i == 0)
            force = (p - root) * -k + (posOld[1] - p) * k;
        else if (i == top)
            force = (p - posOld[i - 1]) * -k;
        else
            force = (p - posOld[i - 1]) * -k + (posOld[i + 1] - p) * k;
        const Vector3 v = velArray[i];
        posNew[i] = p + v * kStep;
        velArray[i] = v + (force * (1 / m) - v * (c / m)) * kStep;
    }
    // Copying back waits for this second loop, so that a floor's force is not computed from a
    // neighbour already moved in the same step.
    for (std::size_t i = 0; i <= top; ++i) {
        engine::Transform* floor = floorArray[i].get();
        if (!floor) continue;
        // Only the sideways sway is shown; the floor keeps its own height.
        floor->setPosition({posNew[i].x, floor->position().y, posNew[i].z});
        posOld[i] = posNew[i];
    }
}

void TimedDestroyer::OnCreated() { engine::World::Destroy(&gameObject(), time); }

}  // namespace Jov
