#pragma once

#include <string>

#include "core/constants/GameConst.h"
#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
}  // namespace engine

namespace Jov {

// The menu's pop-up promoting the desktop edition of the game: continue opens its store page in the browser,
// close asks the main menu to hide the pop-up.
class SteamDirectPanel : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> closeButton;
    // The store page; only a web address (http or https) is opened.
    std::string storeLink = GameConst::JOV_STEAM_STORE_LINK;

    ENGINE_COPYABLE_DECLARED;

private:
    void Continue();
    void Close();
    ControlHooks _controls;
};

}  // namespace Jov
