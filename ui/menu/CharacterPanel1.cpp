/*
 * Fills a character page with a full-body picture and two badges tinted in the colour of the
 * character's class. While enabled it listens for the show event and the card events, and both are
 * dropped again on disable. The protected overrides are the page's answers to its base class: what
 * to paint for a shown card, and what buying and selecting do.
 */
#include "ui/menu/CharacterPanel1.h"

#include "core/events/groups/UIMenu.h"
#include "core/helpers/CharacterClassColorHelper.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "models/economy/EconomyCharacterData.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/CharacterButton.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(CharacterPanel1, CharacterCardPage, characterImage, characterBadgeImage,
                       characterBadgeLightImage);

void CharacterPanel1::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowCharacterPanel, {this, &CharacterPanel1::ShowCharacterPanel});
    AddCardEvents();
}

void CharacterPanel1::OnDisabled() {
    _hooks.RemoveAll();
    RemoveCardEvents();
}

void CharacterPanel1::OnCharacterShown(const Entry& entry) {
    // An entry without a character ends here, so the picture and badges keep what they showed
    // before.
    const M::EconomyCharacter* character = CharacterButton::CharacterOf(entry);
    if (!character) return;
    if (UIManager::Instance && characterImage)
        UIManager::Instance->SetImageSpriteAsync(character->ItemId.value_or("") + "_fullbody", characterImage.get());
    // A character without economy data gets the colour of class None.
    const engine::Color color = Helper::CharacterClassColorHelper::GetClassColor(
        character->economyCharacterData ? character->economyCharacterData->ClassType : M::CharacterClassType::None);
    if (characterBadgeImage) characterBadgeImage->setColor(color);
    if (characterBadgeLightImage) characterBadgeLightImage->setColor(color);
}

void CharacterPanel1::BuyAction(const Entry& entry) {
    if (!GuardBuy()) return;
    Entry sold = entry;
    Events::UIMenu::ShowBuyProductPopUpCharacter.Call(sold);
    engine::Log::Error("Character Buy:" + entry.PurchaseItemId.value_or(""));
}

void CharacterPanel1::SelectAction(const std::string&) { SelectButtonAction(); }

}  // namespace Jov
