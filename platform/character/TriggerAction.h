#pragma once

#include "engine/CopyFields.h"
#include "platform/character/ActionTriggerEvents.h"

namespace platform::character {

// Something a character can do inside a trigger volume (open, climb over, sit), picked by its generic action.
class TriggerAction : public ActionTriggerEvents {
public:
    ENGINE_COPYABLE(ActionTriggerEvents);
};

}  // namespace platform::character
