#pragma once

#include "engine/Component.h"
#include "engine/ui/UIEvent.h"

namespace platform::character {

// The events of a trigger volume a character's action takes up (a ladder, a door to open): scene wiring that
// runs when the action takes it up and lets it go.
class ActionTriggerEvents : public engine::Component {
public:
    engine::UIEvent<> onEnter;
    engine::UIEvent<> onExit;

    void CopyFieldsTo(engine::Component& copy, const engine::CopyMap& map) const override;

protected:
    ActionTriggerEvents() = default;
};

}  // namespace platform::character
