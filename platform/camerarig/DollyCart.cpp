/*
 * Advances a cart along its path once a frame and poses the object there.
 */
#include "platform/camerarig/DollyCart.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"

namespace platform::camerarig {

void DollyCart::OnFrame() {
    if (!path) return;
    // Storing the standardised value keeps it in range: on a looped path of length 10, 9.5 plus 1
    // becomes 0.5.
    position = path->Standardize(position + speed * static_cast<float>(engine::Time::frameDelta()), positionUnits);
    transform().SetPositionAndRotation(path->EvaluatePosition(position, positionUnits),
                                       engine::Quaternion::LookRotation(path->EvaluateTangent(position, positionUnits)));
}

}  // namespace platform::camerarig
