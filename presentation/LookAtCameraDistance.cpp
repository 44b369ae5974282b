#include "presentation/LookAtCameraDistance.h"

#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Cameras.h"
#include "engine/tween/Tween.h"

namespace Jov {

void LookAtCameraDistance::OnFrame() {
    const engine::Camera* camera = engine::Cameras::Main();
    if (!camera) return;
    const engine::Vector3 toCamera = camera->transform().position() - transform().position();
    if (toCamera.Magnitude() >= kDistance || toCamera.SqrMagnitude() <= 0) return;
    // A turn starts every frame; the ones still running carry the object round, each from where it stood.
    engine::Tween::Rotate(&transform(), engine::Quaternion::LookRotation(toCamera).eulerAngles(), kTurnSeconds);
}

}  // namespace Jov
