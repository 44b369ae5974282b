#include "tutorial/TutorialGuideStep.h"

#include <algorithm>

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
    // A step without a group of its own is never faded in, so it never plays. The condition captures only
    // this step (its routines end with it): g++ 12 mishandles what a co_await's operand holds, and a captured
    // reference lost its share of its target's life token.
    co_await engine::Wait::Until([this] {
        const auto* group = Get<engine::PanelGroup>();
        return group && Revealed(*group);
    });
    for (const auto& animation : animationList) {
        if (!animation) continue;
        animation->Rewind();
        animation->Rebuild();
        animation->Restart();
    }
}

}  // namespace Jov
