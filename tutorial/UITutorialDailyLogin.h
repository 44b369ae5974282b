#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class PanelGroup;
}

namespace Jov {

// The part manager of the daily-login step; at a scene-load start it fades its group out.
class UITutorialDailyLogin : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::PanelGroup> tutorialDailyLoginPanel;

private:
    EventHooks _hooks;
};

}  // namespace Jov
