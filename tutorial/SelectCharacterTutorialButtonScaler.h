/*
 * Ties the base class's pulse to one pair of tutorial events: the start event begins the cycles,
 * the stop event lets the running cycle finish and then ends them.
 */
#pragma once

#include "core/events/groups/UITutorial.h"
#include "tutorial/TutorialButtonScaler.h"

namespace Jov {

// The pulse of the profile-creation hub's select-character button.
class SelectCharacterTutorialButtonScaler : public TutorialButtonScaler {
protected:
    void AddHandlers() override {
        _hooks.AddLinked(this, Events::UITutorial::StartCreateProfileSelectCharacterButtonAnimation, [this] { StartPulse(); });
        _hooks.AddLinked(this, Events::UITutorial::StopCreateProfileSelectCharacterButtonAnimation, [this] { StopPulse(); });
    }
};

}  // namespace Jov
