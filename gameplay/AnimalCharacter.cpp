/*
 * Moves a farm animal through its ground mover, which is switched off whenever the animal is
 * seated.
 */
#include "gameplay/AnimalCharacter.h"

#include "engine/Random.h"

namespace Jov {

void AnimalCharacter::FinishMove() {
    if (charController) charController->setEnabled(false);
    Settle(sittingPoint.get());
}

void AnimalCharacter::ReturnToFarm(engine::Transform* returnCenter) {
    if (!returnCenter) return;
    const engine::Vector2 disc = engine::Random::InsideUnitCircle() * kReturnRadius;
    AddWaypoint(returnCenter->position() + engine::Vector3{disc.x, 0, disc.y});
}

void AnimalCharacter::Move(float seconds) {
    (void)seconds;
    if (charController) charController->MoveOnGround(transform().forward() * AnimalSpeed);
}

void AnimalCharacter::DeveloperReturn() {
    FinishMove();
    Reverse();
    ReturnToFarm(returnTestObject.get());
    // Reversed, the waypoints of ChooseSeat read spot, OriginOne, door, and the return point
    // follows as the fourth, so index 2 starts at the door.
    pathId = 2;
    startMove = true;
    moveDone = false;
    if (charController) charController->setEnabled(true);
}

}  // namespace Jov
