#pragma once

#include "engine/Ref.h"
#include "tutorial/TutorialStepPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jov {

// The welcome of the guided profile creation; its button leads to the create-user step. Nothing in the game
// shows it yet: it works wherever its show event is raised.
class TutorialWelcomePanel : public TutorialStepPanel {
public:
    engine::Ref<engine::Text> welcomeTitleText;
    engine::Ref<engine::Text> welcomeDescriptionText;
    engine::Ref<engine::Button> letsStartButton;

protected:
    void AddHandlers() override;

private:
    void OnShow();
    void OnLetsStart();
};

}  // namespace Jov
