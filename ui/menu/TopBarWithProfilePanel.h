#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class PanelGroup;
}  // namespace engine

namespace Jov {

// The strip across the top of the menu: the player's name, level and balances, and the buttons to the profile,
// friends, mail, shop and settings. For now it holds its group and its profile button, which other screens
// switch off and on, and counts the refreshes asked of it; its content comes with the top bar itself.
class TopBarWithProfilePanel : public JovPanel {
public:
    // The first top bar created.
    static inline engine::Ref<TopBarWithProfilePanel> Instance;

    void OnCreated() override {
        if (!Instance) Instance = this;
    }

    void UpdateTopBar() { ++updateTopBarCalls; }
    void ShowTopBar() { ++showTopBarCalls; }
    void SetRedDots() { ++setRedDotsCalls; }

    engine::Ref<engine::PanelGroup> canvasG;
    engine::Ref<engine::Button> profileButton;

    int updateTopBarCalls = 0;
    int showTopBarCalls = 0;
    int setRedDotsCalls = 0;

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
