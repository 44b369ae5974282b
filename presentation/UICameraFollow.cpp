#include "presentation/UICameraFollow.h"

#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Cameras.h"

namespace Jov {

void UICameraFollow::OnFrame() {
    const engine::Camera* camera = engine::Cameras::Main();
    if (!camera) return;
    const engine::Vector3 away = transform().position() - camera->transform().position();
    // Standing on the camera there is no direction to face.
    if (away.SqrMagnitude() > 0) transform().setRotation(engine::Quaternion::LookRotation(away));
}

}  // namespace Jov
