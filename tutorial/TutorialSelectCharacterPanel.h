#pragma once

#include "core/events/groups/UITutorial.h"
#include "tutorial/TutorialHintStep.h"

namespace Jov {

// The character hint: a character has been picked in the character list.
class TutorialSelectCharacterPanel : public TutorialHintStep {
protected:
    Event<>& ShowEvent() const override { return Events::UITutorial::ShowTutorialSelectCharacterConfirmPanel; }
};

}  // namespace Jov
