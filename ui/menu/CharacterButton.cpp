/*
 * Fills a character card from a catalogue entry or an owned character and starts its flip when the
 * front is clicked. Both Set overloads go through the entry, which supplies the class badge,
 * picture, name, skill rows and click listener. The click turns the card edge-on and raises
 * SetCharacterVisual, which CharacterCardPage answers by calling SetActiveBackground to swap the
 * sides. ItemId ties these steps together, so it has to be set before the pictures and skills that
 * are looked up by it.
 */
#include "ui/menu/CharacterButton.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "core/helpers/CharacterClassColorHelper.h"
#include "core/localization/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/economy/CharacterSkill.h"
#include "models/economy/EconomyCharacterData.h"
#include "models/economy/IEconomyItem.h"
#include "models/json/ModelEnum.h"
#include "platform/uieffects/UIShiny.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/CharacterSkillItem.h"
#include "ui/menu/ItemList.h"

namespace Jov {

using screen_parts::SetActive;
using screen_parts::Tint;

namespace M = MAVO3::Server::Domain::Models;

// A field added to the class has to be named here too if copies of a card are to carry it; the
// page builds its cards from a template.
ENGINE_COPYABLE_DEFINE(CharacterButton, engine::Component, ItemId, frontImage, frontHoverImage, characterLevelText,
                       frontCharacterLevelBackground, frontCharacterLevelBackgroundFrame,
                       frontCharacterLevelBackgroundLight, frontCharacterImage, characterNameText, frontSelectButton,
                       backImage, backCharacterLevelBackground, backCharacterImage, characterSkillTemplate,
                       characterSkillContentParent, characterSkillItemList);

namespace {

// Time for a quarter turn, so the whole flip takes 2 x 0.25 = 0.5 seconds.
constexpr float kFlipSeconds = 0.25f;

}  // namespace

const M::EconomyCharacter* CharacterButton::CharacterOf(const Entry& entry) {
    // A missing list and an empty one both mean no character. The returned pointer owns nothing,
    // so use it only while the entry lives.
    if (!entry.EconomyItemList || entry.EconomyItemList->empty()) return nullptr;
    return M::AsEconomyKind<M::EconomyCharacter>(entry.EconomyItemList->front()).get();
}

void CharacterButton::Set(const Entry& entry) {
    const M::EconomyCharacter* character = CharacterOf(entry);
    if (!character) return;
    ItemId = character->ItemId.value_or("");
    gameObject().setName(ItemId);
    // Without character data the class falls back to None, which then supplies the badge's text
    // and colour.
    const M::CharacterClassType classType =
        character->economyCharacterData ? character->economyCharacterData->ClassType : M::CharacterClassType::None;
    if (characterLevelText) characterLevelText->setText(std::string(M::ModelEnum::Name(classType)));
    const engine::Color classColor = Helper::CharacterClassColorHelper::GetClassColor(classType);
    for (const auto* image : {&frontCharacterLevelBackground, &frontCharacterLevelBackgroundFrame,
                              &frontCharacterLevelBackgroundLight, &backCharacterLevelBackground})
        Tint(*image, classColor);
    if (UIManager::Instance && frontCharacterImage)
        UIManager::Instance->SetImageSpriteAsync(ItemId, frontCharacterImage.get());
    if (LocalizationManager::Instance && characterNameText)
        LocalizationManager::Instance->SetTextAsync(character->CharacterName.value_or(""), characterNameText.get(), "");
    SetSkills(*character);
    if (frontSelectButton) {
        // Set runs again when the page refills a card, so the old listener goes first; otherwise
        // one click would start several flips.
        frontSelectButton->onClick.RemoveAllListeners();
        frontSelectButton->onClick.AddListener([this] { FlipAndShow(); });
    }
}

void CharacterButton::Set(const M::InventoryCharacter& iv) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return;
    for (const auto& entry : backend->pfEconomy.characterList) {
        const M::EconomyCharacter* character = entry ? CharacterOf(*entry) : nullptr;
        if (!character || character->ItemId != iv.ItemId) continue;
        Set(*entry);
        // Comes after Set(*entry), which assigns ItemId: for an ItemId of "knight" the picture
        // asked for is "knight_fullbody".
        if (UIManager::Instance && backCharacterImage)
            UIManager::Instance->SetImageSpriteAsync(ItemId + "_fullbody", backCharacterImage.get());
        break;
    }
    // Raised even when no catalogue entry matched, and with the owned instance's id, not the
    // catalogue id.
    Events::UIMenu::SelectCharacter.Call(iv.ItemInstanceId.value_or(""));
}

void CharacterButton::SetSkills(const M::EconomyCharacter& character) {
    // Rows are reused between characters: going from five skills to three, the loop switches rows
    // 0 to 2 back on and rows 3 and 4 stay hidden.
    ItemList::HideAll(characterSkillItemList);
    if (!character.economyCharacterData || !character.economyCharacterData->skillList) return;
    const auto& skills = *character.economyCharacterData->skillList;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        CharacterSkillItem* row =
            ItemList::At(characterSkillItemList, i, characterSkillTemplate, characterSkillContentParent);
        if (!row) return;
        if (skills[i]) row->Set(ItemId, *skills[i]);
        row->gameObject().SetActive(true);
    }
}

// The card turns edge-on, shows its details while it cannot be seen, and turns on to its back.
void CharacterButton::FlipAndShow() {
    engine::Transform* card = &transform();
    // Copied so that the event names the card that was clicked, even if the card is Set to another
    // character during the turn.
    const std::string itemId = ItemId;
    engine::Tween::Rotate(card, {0, 90, 0}, kFlipSeconds, engine::RotateMode::Euler)
        .SetEase(engine::Ease::Linear)
        .OnComplete([card, itemId] {
            Events::UIMenu::SetCharacterVisual.Call(itemId);
            engine::Tween::Rotate(card, {0, 180, 0}, kFlipSeconds, engine::RotateMode::Euler)
                .SetEase(engine::Ease::Linear);
        });
}

// Swaps the images but does not turn the card; the rotation is done by FlipAndShow and by the
// page.
void CharacterButton::SetActiveBackground(bool state) {
    auto* shine = frontCharacterLevelBackground ? frontCharacterLevelBackground->gameObject()
                                                      .Get<platform::uieffects::UIShiny>()
                                                : nullptr;
    if (shine) {
        if (state) {
            shine->Stop();
        } else if (gameObject().activeInHierarchy()) {
            shine->loop = true;
            shine->Play();
        }
    }
    SetActive(frontHoverImage, state);
    SetActive(backImage, state);
    SetActive(frontImage, !state);
}

void CharacterButton::OnDisabled() {
    // The click comes with each setting of the card, which replaces it, not with enabling.
    if (frontSelectButton) frontSelectButton->onClick.RemoveAllListeners();
}

}  // namespace Jov
