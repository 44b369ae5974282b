#pragma once

#include "engine/Ref.h"
#include "tutorial/TutorialStepPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jov {

// Explains the company owner's name entry; shown from the welcome step's button.
class TutorialCreateUserPanel : public TutorialStepPanel {
public:
    engine::Ref<engine::Text> createUserText;
    engine::Ref<engine::Button> closeCreateUserButton;

protected:
    void AddHandlers() override;

private:
    void OnShow();
    void OnClose();
};

}  // namespace Jov
