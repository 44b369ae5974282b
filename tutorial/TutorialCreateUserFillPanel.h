#pragma once

#include "engine/Component.h"

namespace Jov {

// The name-field indicators of the create-user stretch. It has no buttons of its own: controls of the
// profile-creation screens call these operations where the scene wires them.
class TutorialCreateUserFillPanel : public engine::Component {
public:
    // Each hides the name-field indicators.
    void ShowDriverSelectionPanel();
    void ShowCompanyLogoSelectionPanel();
    void ShowTruckSelectionPanel();
    // Shows the user-created step.
    void ContinueProfile();
};

}  // namespace Jov
