#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace Jov {

// The animated guide of the tutorial screens. While its object is active it strikes one of nine poses at random,
// holds it for as long as the animator's current state lasts (game time), and strikes the next.
class TutorialsCharacter : public engine::Component {
public:
    static constexpr int kPoseCount = 9;

    void OnStarted() override;

    engine::Ref<engine::AnimatorController> _runtimeAnimatorController;
    // The pose chosen last.
    int ramdomValue = 0;
    // The animator's integer parameter that picks the pose.
    std::string status = "status";

private:
    engine::Routine Pose();

    engine::Ref<engine::Animator> _animator;
};

}  // namespace Jov
