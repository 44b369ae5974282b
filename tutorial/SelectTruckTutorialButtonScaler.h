/*
 * Supplies only the two events that start and stop the pulse; the timing, the shine and the
 * once-per-lifetime rule come from the base class.
 */
#pragma once

#include "core/events/groups/UITutorial.h"
#include "tutorial/TutorialButtonScaler.h"

namespace Jov {

// The pulse of the profile-creation hub's select-truck button.
class SelectTruckTutorialButtonScaler : public TutorialButtonScaler {
protected:
    void AddHandlers() override {
        _hooks.AddLinked(this, Events::UITutorial::StartCreateProfileSelectTruckButtonAnimation, [this] { StartPulse(); });
        _hooks.AddLinked(this, Events::UITutorial::StopCreateProfileSelectTruckButtonAnimation, [this] { StopPulse(); });
    }
};

}  // namespace Jov
