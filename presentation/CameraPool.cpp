/*
 * Holds one truck's rig under its item id and passes switching and placing on to the rig's object.
 * Without a rig those calls do nothing.
 */
#include "presentation/CameraPool.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Jov {

using platform::camerarig::CameraBody;
using platform::camerarig::VirtualCamera;

namespace {

// Gives back the camera itself when its body rides a dolly track, else an empty reference, so a
// tracked dolly that is set is known to have that body.
engine::Ref<VirtualCamera> DollyOf(const engine::Ref<VirtualCamera>& camera) {
    return camera && camera->body == CameraBody::TrackedDolly ? camera : engine::Ref<VirtualCamera>{};
}

}  // namespace

CameraPool::CameraPool(std::string itemId, engine::Ref<CameraProperties> properties)
    : ItemId(std::move(itemId)), cameraProperties(std::move(properties)) {
    if (cameraProperties) {
        trackedTruckDolly = DollyOf(cameraProperties->_cinematicCamera);
        trackedTrailerDolly = DollyOf(cameraProperties->tr_cinematicCamera);
    }
}

void CameraPool::SetActive(bool active) const {
    if (cameraProperties) cameraProperties->gameObject().SetActive(active);
}

void CameraPool::SetPoint(const engine::Transform& point) const {
    if (cameraProperties) cameraProperties->transform().SetPositionAndRotation(point.position(), point.rotation());
}

// Lets go of the rig without destroying or hiding it.
void CameraPool::Reset() {
    jovCameraType = JovCameraType::Free;
    trackedTruckDolly.reset();
    trackedTrailerDolly.reset();
    cameraProperties.reset();
    ItemId.clear();
}

}  // namespace Jov
