#pragma once

#include "engine/Ref.h"
#include "tutorial/TutorialStepPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jov {

// Tells the player the first garage is theirs. Nothing shows it yet, and its button leads nowhere: it only
// takes the press.
class TutorialGarageTakenPanel : public TutorialStepPanel {
public:
    engine::Ref<engine::Text> closeGarageTakenText;
    engine::Ref<engine::Button> closeGarageTakenButton;

protected:
    void AddHandlers() override;

private:
    void OnShow();
    void OnClose() {}
};

}  // namespace Jov
