/*
 * Takes the main camera's transform once at the start, then switches the object each frame by the
 * camera's distance to this component's own position, not to the object being switched.
 */
#include "world/DistanceDisableObject.h"

#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"
#include "presentation/CameraManager.h"

namespace Jov {

void DistanceDisableObject::OnStarted() {
    if (CameraManager::Instance && CameraManager::Instance->mainCamera)
        T = &CameraManager::Instance->mainCamera->transform();
}

void DistanceDisableObject::OnFrame() {
    // Without a camera transform the object keeps its current state.
    if (!T || !objectToDisable) return;
    const bool near = engine::Vector3::Distance(T->position(), transform().position()) < distance;
    objectToDisable->SetActive(near);
}

}  // namespace Jov
