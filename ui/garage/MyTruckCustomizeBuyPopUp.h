#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
}

namespace Jov {

// The hub's buy pop-up: a close, a yes and a no button and no behaviour of its own. Nothing in the game opens
// it yet; while enabled it answers its one event, which does nothing.
class MyTruckCustomizeBuyPopUp : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    void MyTruckCustomizeBuyPopUpSetCloseButton() {}

    engine::Ref<engine::Button> closeButton, yesButton, noButton;

    ENGINE_COPYABLE_DECLARED;

private:
    EventHooks _hooks;
};

}  // namespace Jov
