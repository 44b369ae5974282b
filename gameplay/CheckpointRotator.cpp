/*
 * Copies the camera's yaw onto the object with pitch and roll at zero, so it stays upright; while
 * ct is empty the rotation is left alone.
 */
#include "gameplay/CheckpointRotator.h"

#include "engine/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "presentation/CameraManager.h"

namespace Jov {

void CheckpointRotator::OnStarted() {
    if (CameraManager::Instance && CameraManager::Instance->mainCamera)
        ct = &CameraManager::Instance->mainCamera->transform();
}

void CheckpointRotator::OnFrame() {
    if (ct) transform().setRotation(engine::Quaternion::Euler(0, ct->eulerAngles().y, 0));
}

}  // namespace Jov
