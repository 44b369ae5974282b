#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Image;
}

namespace Jov {

// The daily-login icon's swing: after a pause its shine plays once and the icon rocks about its Z axis to one
// side, the other, the first again and back upright, then the cycle starts over for as long as the object
// lives. It runs on game time.
class DailyLoginAnimation : public engine::Component {
public:
    void OnStarted() override;

    engine::Ref<engine::Image> dailyLoginImage;
    // The pause before each cycle (s), each swing's time (s) and its angle (degrees).
    float restartTime = 3;
    float duration = 0.15f;
    float rotateValue = 15;

    ENGINE_COPYABLE(engine::Component, dailyLoginImage, restartTime, duration, rotateValue);

private:
    engine::Routine StartDailyLoginAnimation();
};

}  // namespace Jov
