#pragma once

#include <vector>

#include "engine/Ref.h"

namespace engine {

class Animator;
class Runtime;

// The animators of one runtime, updated in the frame's engine-systems stage in the order they were first
// enabled. Game code goes through Animator.
class AnimatorSystem {
public:
    explicit AnimatorSystem(Runtime& runtime);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    static AnimatorSystem& Current();

    void Add(Animator& animator);

private:
    void Run();

    Runtime& runtime_;
    int hookId_ = 0;
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
