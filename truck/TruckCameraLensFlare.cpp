#include "truck/TruckCameraLensFlare.h"

#include "engine/GameObject.h"
#include "engine/math/Vector3.h"
#include "truck/TruckProperties.h"

namespace Jov {

void TruckCameraLensFlare::SetOfferCameraForLens(engine::Transform* camera) {
    showroomCamera = camera;
    inShowroom = true;
}

void TruckCameraLensFlare::OnFrame() {
    if (!lf) return;
    if (inShowroom && showroomCamera) {
        lf->brightness = 0;
        return;
    }
    // The pivot is placed by the scene or template, not by the game: without it, or without a truck above
    // this flare, there is nothing to measure and the flare stays as it is.
    const engine::Ref<engine::Transform>& pivot = SharedPivot();
    const auto* truck = gameObject().FindAbove<TruckProperties>();
    if (!pivot || !truck || !truck->cameraPosition) return;
    distance = engine::Vector3::Distance(truck->cameraPosition->position(), pivot->position());
    lf->brightness = Dimmed(distance);
}

}  // namespace Jov
