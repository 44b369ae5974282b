#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class PanelGroup;
}

namespace Jov {

// The part manager of the daily-login step: it leaves the showroom and fades the step in over the daily-login
// page, and fades it out at a scene-load start and at the claim.
class UITutorialDailyLogin : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::PanelGroup> tutorialDailyLoginPanel;

private:
    EventHooks _hooks;
};

}  // namespace Jov
