#pragma once

#include "core/events/groups/UITutorial.h"
#include "tutorial/TutorialHintStep.h"

namespace Jov {

// The country hint: a country of the first garage has been pressed.
class TutorialSelectCountryConfirmPanel : public TutorialHintStep {
protected:
    Event<>& ShowEvent() const override { return Events::UITutorial::ShowTutorialSelectCountryConfirmPanel; }
};

}  // namespace Jov
