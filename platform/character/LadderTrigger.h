#pragma once

#include "engine/CopyFields.h"
#include "platform/character/ActionTriggerEvents.h"

namespace platform::character {

// A ladder's trigger volume, taken up by a character's ladder action.
class LadderTrigger : public ActionTriggerEvents {
public:
    ENGINE_COPYABLE(ActionTriggerEvents);
};

}  // namespace platform::character
