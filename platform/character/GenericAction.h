#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/ui/UIEvent.h"
#include "platform/character/TriggerAction.h"

namespace platform::character {

// The character's use of trigger actions: entering one picks it (letting go of the one before), running the
// character's player-enter event and the action's enter event, then showing the action button (hook); leaving
// the picked one runs the action's exit event and the player-exit event, then hides the button.
class GenericAction : public engine::Component, public engine::ITriggerHandler {
public:
    engine::UIEvent<> onPlayerEnter;
    engine::UIEvent<> onPlayerExit;

    TriggerAction* currentAction() const { return current_.get(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    struct Test {
        static void Enter(GenericAction& generic, TriggerAction& action) { generic.Pick(action); }
        static void Leave(GenericAction& generic, TriggerAction& action) { generic.Leave(action); }
    };

    ENGINE_COPYABLE(engine::Component, onPlayerEnter, onPlayerExit);

private:
    void Pick(TriggerAction& action);
    void Leave(TriggerAction& action);

    engine::Ref<TriggerAction> current_;
};

}  // namespace platform::character
