#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/menu/BackHandlerList.h"

namespace engine {
class Button;
}

namespace Jov {

// The upgrade screen the main menu opens over the truck. For now it holds its way out: its back button and
// the back key give the main menu back, only while the upgrade screen is the one open (the menu's current
// or first locked panel is "upgrade"). The upgrade rows come with the screen's own issue.
class MyTrucksUpgradePanel : public JovPanel {
public:
    static constexpr float kMainMenuFadeSeconds = 0.5f;

    void OnEnabled() override;
    void OnDisabled() override;

    void BackButtonClick();

    engine::Ref<engine::Button> backButton;

    ENGINE_COPYABLE_DECLARED;

private:
    ControlHooks _controls;
    BackKeyHooks _backKey;
};

}  // namespace Jov
