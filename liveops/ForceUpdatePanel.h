#pragma once

#include "core/events/EventHooks.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
}

namespace Jov {

// The start-up's update screen, shown when the installed version is below the title content's minimum. Its
// update button opens the store page, every time it is pressed. Below the forced minimum the screen stays: the
// game cannot go on. Below only the optional minimum it also offers "later", which hides the screen and lets
// the start-up go on.
class ForceUpdatePanel : public JovPanel {
public:
    void OnStarted() override { Wire(); }
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Button> updateButton;
    // Shown only on the optional update.
    engine::Ref<engine::Button> laterButton;

private:
    void Wire();
    void ShowAppVersionForcePanel();
    void ShowAppVersionOptionalPanel();
    void OnUpdate();
    void OnLater();

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
