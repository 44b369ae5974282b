/*
 * Builds two one-line summaries on request, one from the widgets of the open character page and
 * one from the backend's profile and inventory. Neither keeps state, and both return an empty
 * string when what they read is not there yet.
 */
#include "content/play/CharacterPageReadout.h"

#include "backend/PlayFabManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/profile/ProfileGeneral.h"
#include "ui/menu/CharacterPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content::play {

namespace {

bool Shown(const engine::Ref<engine::Button>& button) { return button && button->gameObject().activeSelf(); }

}  // namespace

std::string CharacterPageReadout::CardLine() {
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    const Jov::CharacterPanel* page = menu ? menu->characterPanel.get() : nullptr;
    if (!page || !page->gameObject().activeInHierarchy() || page->selectedCharacterItemId().empty()) return {};
    std::string state;
    // The checks run from weakest to strongest and a later one overwrites an earlier one: with
    // both the select button and the active mark on, the card reads "active".
    if (Shown(page->buyButton)) state = "buy";
    if (Shown(page->_selectButton)) state = "select";
    if (page->_activeText && page->_activeText->activeSelf()) state = "active";
    const std::string price = page->characterPriceText ? page->characterPriceText->text() : std::string();
    return "Character card: " + page->selectedCharacterItemId() + ", " + (price.empty() ? "-" : price) + ", " +
           (state.empty() ? "-" : state);
}

std::string CharacterPageReadout::ActiveLine() {
    const Jov::PlayFabManager* backend = Jov::PlayFabManager::Instance.get();
    const auto* general = backend ? backend->pfProfile.profileGeneral.get() : nullptr;
    if (!general || !general->CharacterId || general->CharacterId->empty()) return {};
    // The profile names the owned instance, not the kind of item, so the item id has to be looked
    // up through the inventory. An id that no owned character carries gives an empty line.
    for (const auto& owned : backend->pfInventory.characterList)
        if (owned && owned->ItemInstanceId == general->CharacterId)
            return "Active character: " + owned->ItemId.value_or("");
    return {};
}

}  // namespace content::play
