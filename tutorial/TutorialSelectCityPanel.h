#pragma once

#include "engine/Ref.h"
#include "tutorial/TutorialStepPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jov {

// Explains the choice of the first garage's city. Its part manager neither shows nor hides its group, so the
// step fills itself and records itself while the group stays as it was.
class TutorialSelectCityPanel : public TutorialStepPanel {
public:
    engine::Ref<engine::Text> selectCityText;
    engine::Ref<engine::Button> closeSelectCityButton;

protected:
    void AddHandlers() override;

private:
    void OnShow();
    void OnClose();
};

}  // namespace Jov
