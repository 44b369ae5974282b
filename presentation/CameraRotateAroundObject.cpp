/*
 * Each frame turns the drag since its start into a target rotation, moves the pivot a tenth of the
 * way there, and eases the pitch out of the barred band both before and after that step.
 */
#include "presentation/CameraRotateAroundObject.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"

namespace Jov {

namespace {

constexpr float kBandLow = 50;
constexpr float kBandHigh = 364;
constexpr float kBandMiddle = 150;
constexpr float kLowerStop = 49.9f;
constexpr float kUpperStopFirst = 363.9f;
constexpr float kUpperStopSecond = 364.1f;
constexpr float kBandEasing = 10;  // per second
constexpr float kPitchPerDrag = 30;
constexpr float kYawPerDrag = 50;
constexpr float kFollow = 0.1f;

bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

void CameraRotateAroundObject::OnStarted() {
    const engine::Vector3 euler = transform().eulerAngles();
    xStartedPivot = euler.x;
    yStartedPivot = euler.y;
}

void CameraRotateAroundObject::KeepOutOfPitchBand(float upperStop) {
    const engine::Vector3 euler = transform().eulerAngles();
    if (euler.x <= kBandLow || euler.x >= kBandHigh) return;
    // Angles read back from 0 to 360, so a pitch of -10 arrives as 350 and heads for the upper
    // stop, while 60 heads for 49.9. With a 0.02 second frame t is 0.2, taking 60 to about 58.
    if (euler.x > kBandMiddle)
        xStop = upperStop;
    else if (euler.x < kBandMiddle)
        xStop = kLowerStop;
    const float t = static_cast<float>(engine::Time::frameDelta()) * kBandEasing;
    transform().setRotation(
        engine::Quaternion::Lerp(transform().rotation(), engine::Quaternion::Euler(xStop, euler.y, euler.z), t));
    // Restarts the vertical drag from the corrected pitch; otherwise the old drag would pull the
    // pivot straight back into the band.
    yStarted = yCurrent;
    xStartedPivot = transform().eulerAngles().x;
}

void CameraRotateAroundObject::OnFrame() {
    if (reset || (!Active(b) && !Active(bi))) return;
    KeepOutOfPitchBand(kUpperStopFirst);
    xDifference = xCurrent - xStarted;
    yDifference = yCurrent - yStarted;
    // A drag of 0.5 on both axes lowers the pitch by 15 degrees and adds 25 to the yaw.
    rotateTo = {xStartedPivot - yDifference * kPitchPerDrag, yStartedPivot + xDifference * kYawPerDrag, rotateTo.z};
    transform().setRotation(engine::Quaternion::Lerp(transform().rotation(), engine::Quaternion::Euler(rotateTo), kFollow));
    KeepOutOfPitchBand(kUpperStopSecond);
}

}  // namespace Jov
