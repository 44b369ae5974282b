#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/physics/ITriggerHandler.h"
#include "platform/character/LadderTrigger.h"

namespace platform::character {

// The character's climbing: it takes up every ladder trigger it enters and lets it go when it leaves. Taking up
// a ladder it did not hold runs the ladder's enter event and then shows the action button (hook); letting one
// go runs its exit event and then hides the button.
class LadderAction : public engine::Component, public engine::ITriggerHandler {
public:
    const std::vector<engine::Ref<LadderTrigger>>& ladders() const { return ladders_; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    struct Test {
        static void Enter(LadderAction& action, LadderTrigger& ladder) { action.TakeUp(ladder); }
        static void Leave(LadderAction& action, LadderTrigger& ladder) { action.LetGo(ladder); }
    };

    ENGINE_COPYABLE(engine::Component);

private:
    void TakeUp(LadderTrigger& ladder);
    void LetGo(LadderTrigger& ladder);

    std::vector<engine::Ref<LadderTrigger>> ladders_;
};

}  // namespace platform::character
