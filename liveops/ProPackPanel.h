#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/menu/BackHandlerList.h"

namespace engine {
class Button;
}

namespace Jov {

// The pro pack offer: its buy button buys the catalogue's first pro pack (through the store when it is priced
// in real money), its video button starts the pro pack's rewarded video. The screen never shows itself: the
// main menu fades it in on the same show event. A pack granted closes it, in the game scene as in the menu.
//
// The buy button keeps its one listener while the screen is off; every enable and every show replace it, so a
// tap buys once.
class ProPackPanel : public JovPanel {
public:
    // The menu's `lastPanel` while the offer holds the back key, and on the main menu.
    static constexpr const char* kProPackPanel = "propack";
    static constexpr const char* kMainMenuPanel = "mainMenu";

    void OnEnabled() override;
    void OnDisabled() override;

    void ShowProPackPanel();
    void ProPackBought();
    // The back key: only while the screen can be seen.
    void BackButtonClick();
    void Close();

    // The video button; a layout may leave it out.
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> buyButton;

    ENGINE_COPYABLE_DECLARED;

private:
    void BindBuyButton();
    void Buy();
    void StartVideo();

    EventHooks _hooks;
    ControlHooks _videoButton;
    ControlHooks _buyButton;
    BackKeyHooks _backKey;
};

}  // namespace Jov
