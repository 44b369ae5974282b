#pragma once

#include "core/events/groups/UITutorial.h"
#include "tutorial/TutorialHintStep.h"

namespace Jov {

// The create-profile hint: character and truck are both chosen, so the create button may be pressed.
class TutorialCreateProfileSelectionPanel : public TutorialHintStep {
protected:
    Event<>& ShowEvent() const override { return Events::UITutorial::ShowTutorialCreateProfileSelectionPanel; }
};

}  // namespace Jov
