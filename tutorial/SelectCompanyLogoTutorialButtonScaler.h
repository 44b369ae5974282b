/*
 * Connects the inherited pulse to its own start and stop events; neither handler holds any state,
 * as the flags that steer the cycles live in the base class.
 */
#pragma once

#include "core/events/groups/UITutorial.h"
#include "tutorial/TutorialButtonScaler.h"

namespace Jov {

// The pulse of the profile-creation hub's select-company-logo button.
class SelectCompanyLogoTutorialButtonScaler : public TutorialButtonScaler {
protected:
    void AddHandlers() override {
        _hooks.AddLinked(this, Events::UITutorial::StartCreateProfileSelectCompanyLogoButtonAnimation, [this] { StartPulse(); });
        _hooks.AddLinked(this, Events::UITutorial::StopCreateProfileSelectCompanyLogoButtonAnimation, [this] { StopPulse(); });
    }
};

}  // namespace Jov
