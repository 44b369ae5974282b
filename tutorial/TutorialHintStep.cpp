#include "tutorial/TutorialHintStep.h"

#include <utility>

#include "engine/Log.h"
#include "engine/TypeName.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/PanelGroup.h"

namespace Jov {

namespace {
constexpr float kRevealOpacity = 0.9f;
}

void TutorialHintStep::OnEnabled() { _hooks.Add(ShowEvent(), {this, &TutorialHintStep::OnShow}); }

void TutorialHintStep::OnDisabled() { _hooks.RemoveAll(); }

void TutorialHintStep::OnShow() {
    if (isWorked) return;
    isWorked = true;
    StartRoutine(Reveal());
}

engine::Routine TutorialHintStep::Reveal() {
    const engine::Ref<engine::PanelGroup> group(Get<engine::PanelGroup>());
    // Named, not a temporary of the co_await: g++ 12 destroys such a temporary twice, and with it the
    // reference its condition holds.
    engine::WaitSpec revealed = engine::Wait::Until([group] { return group && group->opacity() >= kRevealOpacity; });
    co_await std::move(revealed);
    if (animation) {
        animation->Rewind();
        animation->Rebuild();
        animation->Restart();
    } else {
        engine::Log::Warning(engine::DemangledName(typeid(*this)) + ": the scene left animation empty");
    }
    group->setInteractable(false);
    group->setBlocksInput(false);
}

}  // namespace Jov
