#include "tutorial/TutorialGuideStep.h"

#include <algorithm>
#include <utility>

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/PanelGroup.h"

namespace Jov {

void TutorialGuideStep::PlayAnimation() { StartRoutine(Reveal()); }

bool TutorialGuideStep::Revealed(const engine::PanelGroup& group) const { return group.interactable(); }

bool TutorialGuideStep::AnimationListIncomplete() const {
    return animationList.empty() ||
           std::any_of(animationList.begin(), animationList.end(), [](const auto& animation) { return !animation; });
}

engine::Routine TutorialGuideStep::Reveal() {
    const engine::Ref<engine::PanelGroup> group(Get<engine::PanelGroup>());
    // A step without a group of its own is never faded in, so it never plays.
    // Named, not a temporary of the co_await: g++ 12 destroys such a temporary twice, and with it the
    // reference its condition holds.
    engine::WaitSpec revealed = engine::Wait::Until([this, group] { return group && Revealed(*group); });
    co_await std::move(revealed);
    for (const auto& animation : animationList) {
        if (!animation) continue;
        animation->Rewind();
        animation->Rebuild();
        animation->Restart();
    }
}

}  // namespace Jov
