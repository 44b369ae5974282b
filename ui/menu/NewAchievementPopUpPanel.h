#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace Jov {

// The main menu's pop-up of achievements reached since the player last looked: one slot per unseen
// achievement, each then marked seen and the achievement profile saved. Its close and exit buttons switch it
// off.
class NewAchievementPopUpPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    // Fills the slots with the first unseen achievements, as many as there are slots; the others stay unseen
    // for a later visit. Only what is shown is marked seen, and the marks are saved.
    void ShowNewAchievementPopUpPanel();

    std::vector<engine::Ref<engine::GameObject>> achievementObjects;
    std::vector<engine::Ref<engine::Image>> achievements;
    engine::Ref<engine::Button> closeButton, exitButton;

    ENGINE_COPYABLE_DECLARED;

private:
    void Close();
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
