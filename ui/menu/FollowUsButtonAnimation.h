#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Image;
}

namespace Jov {

// Draws the eye to the main menu's follow-us button: after a pause its picture shakes up and down, and the
// cycle starts again, for as long as the button lives.
class FollowUsButtonAnimation : public engine::Component {
public:
    void OnStarted() override;

    // The shakes begun so far.
    int Cycles() const { return _cycles; }

    engine::Ref<engine::Image> followUsImage;
    float restartTime = 3;
    float duration = 0.5f;
    int vibrato = 10;
    int strength = 10;

    ENGINE_COPYABLE(engine::Component, followUsImage, restartTime, duration, vibrato, strength);

private:
    engine::Routine Loop();

    int _cycles = 0;
};

}  // namespace Jov
