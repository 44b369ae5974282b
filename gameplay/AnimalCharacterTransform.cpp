/*
 * Moves a farm animal by writing its position directly and sends it back out along its reversed
 * waypoints.
 */
#include "gameplay/AnimalCharacterTransform.h"

namespace Jov {

void AnimalCharacterTransform::FinishMove() {
    Settle(listOfWaypoints.empty() ? nullptr : listOfWaypoints.back().get());
}

void AnimalCharacterTransform::ReturnToEndpoint() {
    FinishMove();
    // FinishMove parented it to the seat; the walk back needs it free.
    transform().SetParent(nullptr);
    Reverse();
    if (ReturnEndPoint) listOfWaypoints.push_back(ReturnEndPoint);
    pathId = 2;
    startMove = true;
    moveDone = false;
}

void AnimalCharacterTransform::Move(float seconds) {
    transform().setPosition(transform().position() + transform().forward() * (kSpeed * seconds));
}

}  // namespace Jov
