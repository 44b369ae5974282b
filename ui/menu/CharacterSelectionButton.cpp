/*
 * Shows one character as a tile and reports a click on it. Set binds the tile to a character and
 * can be called again for another one; ItemId then serves as object name, sprite name and the
 * value sent with the event. Pick depends on that stored id, so Set has to come first.
 */
#include "ui/menu/CharacterSelectionButton.h"

#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UITutorial.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/SelectionLook.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(CharacterSelectionButton, engine::Component, ItemId, image, backgroundImagePassive,
                       backgroundImageActive, lockedObject, selectButton);

void CharacterSelectionButton::Set(const MAVO3::Server::Domain::Models::EconomyCharacter& ec, bool enable) {
    ItemId = ec.ItemId.value_or("");
    gameObject().setName(ItemId);
    if (UIManager::Instance && image) UIManager::Instance->SetImageSpriteAsync(ItemId, image.get());
    if (lockedObject) lockedObject->SetActive(!enable);
    if (selectButton) {
        selectButton->setInteractable(enable);
        // Tiles are reused, and without this a second Set would leave two listeners and one click
        // would pick twice.
        selectButton->onClick.RemoveAllListeners();
        selectButton->onClick.AddListener([this] { Pick(); });
    }
}

void CharacterSelectionButton::SetSelected(bool state) {
    SelectionLook::Show(backgroundImagePassive.get(), backgroundImageActive.get(), state);
}

// The page deselects every tile on the event, so this one marks itself afterwards.
void CharacterSelectionButton::Pick() {
    Events::UIInitialize::CharacterSelected.Call(ItemId);
    SetSelected(true);
    Events::UITutorial::ShowTutorialSelectCharacterConfirmPanel.Call();
}

}  // namespace Jov
