/*
 * Hooks into the frame's systems stage to drop destroyed animators from a list and advance the
 * active, enabled ones by the same frame time.
 */
#include "engine/animation/AnimatorSystem.h"

#include "engine/Runtime.h"
#include "engine/animation/Animator.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Runtime& runtime) : runtime_(runtime) {
    hookId_ = runtime_.AddStageHook(FrameStage::Systems, [this] { Run(); });
}

// The hook captures this object, so it must be gone before the object is.
AnimatorSystem::~AnimatorSystem() { runtime_.RemoveStageHook(hookId_); }

AnimatorSystem& AnimatorSystem::Current() { return Runtime::Current().System<AnimatorSystem>(); }

void AnimatorSystem::Add(Animator& animator) {
    // The mark stays set, so enabling again neither moves the animator nor advances it twice a
    // frame.
    if (animator.listed_) return;
    animator.listed_ = true;
    animators_.emplace_back(&animator);
}

void AnimatorSystem::Run() {
    std::erase_if(animators_, [](const Ref<Animator>& ref) { return !ref; });
    // A snapshot: an animation event may enable another animator, which starts with the next frame.
    const std::vector<Ref<Animator>> current = animators_;
    const double seconds = runtime_.TimeData().frameDelta;
    // Checked at each turn, since an earlier animator's event may have destroyed or disabled this
    // one.
    for (const Ref<Animator>& ref : current)
        if (Animator* animator = ref.get(); animator && animator->isActiveAndEnabled()) animator->Advance(seconds);
}

}  // namespace engine
