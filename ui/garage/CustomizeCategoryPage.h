#pragma once

#include "core/events/EventHooks.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/menu/BackHandlerList.h"

namespace engine {
class Button;
}

namespace Jov {

class MyTrucksCustomizePanel;

// A category page of the customisation hub with views of its own (a chooser and its lists) and its own answer
// to the device back key: the hub's back button's action while the page is on show. Everything the page hooks
// up while enabled comes off when it is disabled.
class CustomizeCategoryPage : public JovPanel {
public:
    void OnDisabled() override;

    // The device back key. The hub's own handler answers first and hides the page, so one press is one step.
    void BackButtonClick();

protected:
    // The back key's handler, for the page's enable step.
    void AddBackKey();
    // The hub's back button; none for a page not made under the hub.
    engine::Ref<engine::Button> HubBackButton() const;

    EventHooks _hooks;
    ControlHooks _controls;

private:
    MyTrucksCustomizePanel* Hub() const;

    BackKeyHooks _backKey;
};

}  // namespace Jov
