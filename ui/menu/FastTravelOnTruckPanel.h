#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class PanelGroup;
}  // namespace engine

namespace Jov {

// Two buttons over an interrupted mission: accept continues it, no brings up the continue pop-up.
class FastTravelOnTruckPanel : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.2f;

    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Button> acceptButton, noButton;
    // May be unset.
    engine::Ref<engine::PanelGroup> continueMissionPanel;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnMissionReset();
    void OnAccept();
    void OnNo();
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
