#include "ui/menu/CharacterSelectionPanel.h"

#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UITutorial.h"

namespace Jov {

void CharacterSelectionPanel::PickCharacter(const std::string& itemId) {
    pickedItemId = itemId;
    Events::UIInitialize::CharacterSelected.Call(itemId);
    Events::UITutorial::ShowTutorialSelectCharacterConfirmPanel.Call();
}

}  // namespace Jov
