#pragma once

#include <string>

#include "ui/framework/JovPanel.h"

namespace Jov {

// The driver-character page of profile creation. Its tiles come with the menu screens; a pick announces the
// character's item id, which the profile under creation and the showroom both take from the event.
class CharacterSelectionPanel : public JovPanel {
public:
    // What a tile's button does.
    void PickCharacter(const std::string& itemId);

    // The character picked last; empty before the first pick.
    std::string pickedItemId;
};

}  // namespace Jov
