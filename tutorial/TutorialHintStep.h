#pragma once

#include "core/events/Event.h"
#include "core/events/EventHooks.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class TweenAnimation;
}

namespace Jov {

// A hint over a profile-creation screen, faded in and out by its part manager on real time. The first time its
// show event arrives it waits until the hint is nearly in, plays its animation and makes the hint let touches
// through to the screen beneath; later shows only fade the group again, and the hint still ends untouchable.
class TutorialHintStep : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::TweenAnimation> animation;
    // The animation has been started once.
    bool isWorked = false;

protected:
    virtual Event<>& ShowEvent() const = 0;

private:
    void OnShow();
    engine::Routine Reveal();

    EventHooks _hooks;
};

}  // namespace Jov
