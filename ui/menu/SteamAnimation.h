#pragma once

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Image;
}  // namespace engine

namespace Jov {

// The promotion's attention loop, for ever on game time: after `restartTime` the store artwork dims, the
// "play on PC" badge fades in and swells five times over 15 s, then fades out and the artwork comes back.
// A cycle lasts `restartTime` + 19 s.
class SteamAnimation : public engine::Component {
public:
    // A cycle's length without its pause.
    static constexpr float kCycleSeconds = 19;

    void OnStarted() override { StartSteamAnimation(); }

    // Starts the loop from its first step; a loop already running is replaced.
    void StartSteamAnimation();

    engine::Ref<engine::Image> steamImage;
    engine::Ref<engine::Image> playOnPCImage;
    float restartTime = 0;

    ENGINE_COPYABLE_DECLARED;

private:
    // Each step starts its tween and waits out its length, so one cycle lasts exactly the sum of its steps.
    engine::Routine Loop();

    engine::RoutineHandle _loop;
};

}  // namespace Jov
