#include "tutorial/TutorialHintStep.h"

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
    // The condition captures only this step (its routines end with it): g++ 12 mishandles what a co_await's
    // operand holds, and a captured reference lost its share of its target's life token.
    co_await engine::Wait::Until([this] {
        const auto* group = Get<engine::PanelGroup>();
        return group && group->opacity() >= kRevealOpacity;
    });
    if (animation) {
        animation->Rewind();
        animation->Rebuild();
        animation->Restart();
    } else {
        engine::Log::Warning(engine::DemangledName(typeid(*this)) + ": the scene left animation empty");
    }
    // The hint lets touches through once it is in.
    if (auto* group = Get<engine::PanelGroup>()) {
        group->setInteractable(false);
        group->setBlocksInput(false);
    }
}

}  // namespace Jov
