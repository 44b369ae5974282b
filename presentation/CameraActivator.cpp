/*
 * Runs two waits one after the other, so a duration of 0.5 and a delay of 0.25 call back after
 * about 750 ms.
 */
#include "presentation/CameraActivator.h"

#include <utility>

namespace Jov {

engine::Task<> CameraActivator::WaitCameraForFade(float duration, float delay, std::function<void()> callback) {
    co_await engine::DelayMs{duration * 1000.0};
    co_await engine::DelayMs{delay * 1000.0};
    if (callback) callback();
}

engine::Task<> CameraActivator::asd() { co_return; }

}  // namespace Jov
