#include "platform/camerarig/CameraBlend.h"

#include "engine/Time.h"
#include "platform/camerarig/VirtualCameraBase.h"

namespace platform::camerarig {

namespace {
// Game time is a sum of frame deltas; a blend of 0.3 s ends on the frame that reaches 0.3 s, not one later.
constexpr double kTimeTolerance = 1e-6;
}

CameraBlend::CameraBlend(CameraState fromState, VirtualCameraBase* from, VirtualCameraBase& to,
                         BlendDefinition definition)
    : fromState_(fromState), from_(from), to_(&to), definition_(definition),
      startGameTime_(engine::Time::gameTime()) {}

float CameraBlend::elapsed() const { return static_cast<float>(engine::Time::gameTime() - startGameTime_); }

bool CameraBlend::Done() const {
    return definition_.IsCut() || engine::Time::gameTime() - startGameTime_ >= definition_.time - kTimeTolerance;
}

CameraState CameraBlend::State() const {
    const VirtualCameraBase* target = to_.get();
    if (!target) return fromState_;
    if (Done()) return target->State();
    return CameraState::Lerp(fromState_, target->State(),
                             definition_.Fraction(engine::Time::gameTime() - startGameTime_));
}

}  // namespace platform::camerarig
