/*
 * Copies the base fields first, then both events with the same map; the cast needs a copy of this
 * type.
 */
#include "platform/character/ActionTriggerEvents.h"

#include "engine/CopyFields.h"

namespace platform::character {

void ActionTriggerEvents::CopyFieldsTo(engine::Component& copy, const engine::CopyMap& map) const {
    engine::Component::CopyFieldsTo(copy, map);
    auto& to = static_cast<ActionTriggerEvents&>(copy);
    CopyField(to.onEnter, onEnter, map);
    CopyField(to.onExit, onExit, map);
}

}  // namespace platform::character
