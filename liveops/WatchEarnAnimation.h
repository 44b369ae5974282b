#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Image;
}

namespace Jov {

// The watch-to-earn hint: after a pause a cursor slides onto the slot, the picture pulses, the cursor slides
// away again, and the cycle starts over for as long as the object lives. It runs on game time.
class WatchEarnAnimation : public engine::Component {
public:
    // Where the cursor goes back to after the pulse, in local x.
    static constexpr float kCursorRestX = 400;

    void OnStarted() override;

    engine::Ref<engine::Image> watchEarnImage, cursorImage;
    // The pause before each cycle (s), the cursor's target in local x and its travel time (s), the pulse's
    // scale and its half time (s).
    float restartTime = 2;
    float endValue = 0;
    float duration = 0.5f;
    float scaleValue = 1.1f;
    float scaleDuration = 0.2f;

    ENGINE_COPYABLE(engine::Component, watchEarnImage, cursorImage, restartTime, endValue, duration, scaleValue,
                    scaleDuration);

private:
    engine::Routine Loop();
};

}  // namespace Jov
