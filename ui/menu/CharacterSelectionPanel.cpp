/*
 * Runs the page on which a character is picked and confirmed. SetCharacters fills a reusable list
 * of tiles; a tile's click raises CharacterSelected, which comes back here to store the id, clear
 * the old mark and unlock the confirm button. Confirm then returns to the base panel and chooses
 * the next tutorial animation. Both events and the button are hooked only between enable and
 * disable.
 */
#include "ui/menu/CharacterSelectionPanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UITutorial.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "models/profile/ProfileGeneral.h"
#include "ui/menu/CharacterSelectionButton.h"
#include "ui/menu/ItemList.h"
#include "ui/menu/SelectionLook.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(CharacterSelectionPanel, JovPanel, confirmButton, confirmButtonFilter, confirmButtonEffect,
                       characterSelectionButton, characterSelectionButtonContentParent, characterSelectionButtonList,
                       economyCreateCharacterList, economyCharacterList, pickedItemId);

void CharacterSelectionPanel::OnEnabled() {
    JovPanel::OnEnabled();
    _hooks.Add(Events::UIInitialize::ShowCharacterSelectionPanel,
               {this, &CharacterSelectionPanel::OnShowCharacterSelectionPanel});
    _hooks.Add(Events::UIInitialize::CharacterSelected, {this, &CharacterSelectionPanel::CharacterSelected});
    _controls.Click(confirmButton, {this, &CharacterSelectionPanel::Confirm});
}

void CharacterSelectionPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
    JovPanel::OnDisabled();
}

void CharacterSelectionPanel::SetCharacters(
    const std::vector<MAVO3::Server::Domain::Models::EconomyCharacter>& characters, bool enable) {
    // Everything is hidden first and only the tiles in use are shown again: with five tiles and
    // three characters, the last two stay hidden.
    ItemList::HideAll(characterSelectionButtonList);
    for (std::size_t j = 0; j < characters.size(); ++j) {
        CharacterSelectionButton* tile = ItemList::At(characterSelectionButtonList, j, characterSelectionButton,
                                                      characterSelectionButtonContentParent);
        // Without a tile the filling stops, and the remaining characters are not shown.
        if (!tile) return;
        tile->Set(characters[j], enable);
        tile->gameObject().SetActive(true);
    }
}

bool CharacterSelectionPanel::PickCharacter(const std::string& itemId) {
    return ItemList::Pick(characterSelectionButtonList, itemId);
}

void CharacterSelectionPanel::CharacterSelected(const std::string& itemId) {
    pickedItemId = itemId;
    for (const auto& tile : characterSelectionButtonList)
        if (tile) tile->SetSelected(false);
    // A pick is what unlocks confirming: the button reacts, its filter goes and the shine starts.
    if (confirmButton) confirmButton->setInteractable(true);
    if (confirmButtonFilter) confirmButtonFilter->gameObject().SetActive(false);
    SelectionLook::LoopShine(confirmButtonEffect.get());
}

void CharacterSelectionPanel::Confirm() {
    Events::UIInitialize::ShowCreateProfileSelectionBasePanel.Call();
    const auto* general = PlayFabManager::Instance ? PlayFabManager::Instance->pfProfile.profileGeneral.get() : nullptr;
    // The test reads the profile record, not pickedItemId. A missing manager, record or id counts
    // the same as an empty id: the character button is animated again and the truck step is not
    // reached.
    if (!general || !general->CharacterId || general->CharacterId->empty()) {
        Events::UITutorial::StartCreateProfileSelectCharacterButtonAnimation.Call();
        return;
    }
    Events::UITutorial::CloseTutorialSelectCharacterConfirmPanel.Call();
    Events::UITutorial::StartCreateProfileSelectTruckButtonAnimation.Call();
}

}  // namespace Jov
