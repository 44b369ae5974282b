/*
 * Measures the distance each frame to a camera transform fetched once at start, and switches the
 * object when the result changes.
 */
#include "core/scene/DisableEnableObject.h"

#include "engine/math/Vector3.h"
#include "presentation/CameraManager.h"

namespace Jov {

void DisableEnableObject::OnStarted() {
    if (CameraManager::Instance && CameraManager::Instance->mainCamera)
        T = &CameraManager::Instance->mainCamera->transform();
}

void DisableEnableObject::OnFrame() {
    if (!T || !objectToDisable) return;
    // The comparison is strict, so a distance of 0 keeps the object hidden.
    const bool near = engine::Vector3::Distance(T->position(), transform().position()) < distance;
    if (objectToDisable->activeSelf() != near) objectToDisable->SetActive(near);
}

}  // namespace Jov
