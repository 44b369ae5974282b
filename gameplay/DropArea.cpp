/*
 * Settles the area on the ground with one downward ray after a wait in game time, and switches its
 * arrow on and off. The wait is a routine, so OnStarted returns at once and the area keeps its
 * scene position until then.
 */
#include "gameplay/DropArea.h"

#include "engine/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace Jov {

void DropArea::OnCreated() { Instance = this; }

void DropArea::OnStarted() { StartRoutine(PlaceLater()); }

engine::Routine DropArea::PlaceLater() {
    co_await engine::Wait::GameSeconds(kPlaceAfterSeconds);
    PlaceObject();
}

void DropArea::PlaceObject() {
    const auto hit = engine::Physics::Ray(transform().position(), engine::Vector3::down(), kGroundSearchDistance);
    if (hit) transform().setPosition(hit->point);
}

void DropArea::SetActiveArrow() {
    if (dropAreaArrow) dropAreaArrow->gameObject().SetActive(true);
}

void DropArea::SetPassiveArrow() {
    if (dropAreaArrow) dropAreaArrow->gameObject().SetActive(false);
}

}  // namespace Jov
