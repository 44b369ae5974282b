#pragma once

#include <string>

#include "engine/Component.h"

namespace Jov {

// The choices of profile creation: the character and the truck picked on their pages are written into the
// general profile under creation, which the backend client sends when the creation is confirmed. The hub's
// own buttons and pages come with the menu screens.
class CreateProfileSelectionPanel : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnCharacterSelected(const std::string& itemId);
    void OnTruckSelected(const std::string& itemId);
};

}  // namespace Jov
