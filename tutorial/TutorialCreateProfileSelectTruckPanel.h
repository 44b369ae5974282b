#pragma once

#include "core/events/groups/UITutorial.h"
#include "tutorial/TutorialHintStep.h"

namespace Jov {

// The truck hint: a truck has been picked in the truck list.
class TutorialCreateProfileSelectTruckPanel : public TutorialHintStep {
protected:
    Event<>& ShowEvent() const override { return Events::UITutorial::ShowTutorialSelectTruckConfirmPanel; }
};

}  // namespace Jov
