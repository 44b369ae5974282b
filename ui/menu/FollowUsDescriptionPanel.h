#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
}

namespace Jov {

// The page shown after a follow; a tap anywhere on it brings the follow-us base page back.
class FollowUsDescriptionPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Button> panelButton;

    ENGINE_COPYABLE_DECLARED;

private:
    static void BackToBasePage();
    ControlHooks _controls;
};

}  // namespace Jov
