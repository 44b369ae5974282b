#pragma once

#include "core/events/groups/UITutorial.h"
#include "tutorial/TutorialHintStep.h"

namespace Jov {

// The city hint: a city of the first garage has been pressed.
class TutorialSelectCityConfirmPanel : public TutorialHintStep {
protected:
    Event<>& ShowEvent() const override { return Events::UITutorial::ShowTutorialSelectCityConfirmPanel; }
};

}  // namespace Jov
