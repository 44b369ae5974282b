#pragma once

#include "core/events/groups/UITutorial.h"
#include "tutorial/TutorialHintStep.h"

namespace Jov {

// The company-logo hint; no screen raises its events yet, so it shows wherever they are raised.
class TutorialSelectCompanyLogoPanel : public TutorialHintStep {
protected:
    Event<>& ShowEvent() const override { return Events::UITutorial::ShowTutorialSelectCompanyLogoConfirmPanel; }
};

}  // namespace Jov
