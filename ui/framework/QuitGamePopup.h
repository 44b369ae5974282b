#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class PanelGroup;
}  // namespace engine

namespace Jov {

// The menu's "leave the game?" pop-up: yes quits, no fades it away on real time (the menu may be paused) and
// puts the back key's memory back on the main menu, so the next back press there opens it again.
class QuitGamePopup final : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    void YesButtonClick();
    void NoButtonClick();

    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;

    static constexpr float kFadeSeconds = 0.2f;
    static constexpr const char* kMainMenuPanel = "mainMenu";

    ENGINE_COPYABLE_DECLARED;

private:
    ControlHooks _controls;
};

}  // namespace Jov
