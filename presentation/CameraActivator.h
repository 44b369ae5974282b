#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Task.h"

namespace Jov {

// Camera switches a scene object may carry; only the fade wait does anything.
class CameraActivator : public engine::Component {
public:
    // Waits `duration` and then `delay` seconds of real time (so it also runs out while the game is paused) and
    // calls `callback` on the main thread. It waits in the main loop's asynchronous stage, not on a thread of
    // its own.
    static engine::Task<> WaitCameraForFade(float duration, float delay, std::function<void()> callback);

    void ActiveCamera() {}
    void DeActiveCamera() {}
    void DeActiveCameraWithBlend() {}
    static engine::Task<> asd();
    // A developer's console test; nothing in the game runs it.
    static void Method1() {}

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
