/*
 * Each frame turns the object toward its goal, then steps it along its forward axis.
 */
#include "gameplay/MoveTarget.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Jov {

void MoveTarget::NewGoal() {
    goal = {engine::Random::Float(-mapHalfSize, mapHalfSize), 0, engine::Random::Float(-mapHalfSize, mapHalfSize)};
}

void MoveTarget::OnFrame() {
    // The 2 is a squared distance: the goal counts as reached within about 1.41 units.
    if ((transform().position() - goal).SqrMagnitude() < 2) NewGoal();
    // On top of the goal there is no direction to look in, so the old heading is kept.
    if ((goal - transform().position()).SqrMagnitude() > 1e-8f) transform().LookAt(goal);
    transform().setPosition(transform().position() +
                            transform().forward() * (speed * static_cast<float>(engine::Time::frameDelta())));
}

}  // namespace Jov
