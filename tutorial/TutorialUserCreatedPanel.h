#pragma once

#include "engine/Ref.h"
#include "tutorial/TutorialStepPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jov {

// Tells the player the company is made; its button closes it and fills the select-city step.
class TutorialUserCreatedPanel : public TutorialStepPanel {
public:
    engine::Ref<engine::Text> userCreatedTitleText;
    engine::Ref<engine::Text> userCreatedDescriptionText;
    engine::Ref<engine::Button> closeUserCreatedButton;

protected:
    void AddHandlers() override;

private:
    void OnShow();
    void OnClose();
};

}  // namespace Jov
