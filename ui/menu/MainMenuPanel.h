#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace Jov {

// The main menu screen. For now it only knows which of its pages is shown; the screen comes with the menu UI.
class MainMenuPanel : public engine::Component {
public:
    // The name of the main menu's own page.
    static constexpr const char* kMainMenu = "mainMenu";

    static inline engine::Ref<MainMenuPanel> Instance;

    void OnCreated() override {
        if (!Instance) Instance = this;
    }

    std::string currentPanel;
    // Set once the first menu truck of this menu visit stands.
    bool menuTrackSpawned = false;

    ENGINE_COPYABLE(engine::Component, currentPanel);
};

}  // namespace Jov
