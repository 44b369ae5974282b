/*
 * Builds the row of character cards from the catalogue and keeps the details, price and buy or
 * select state in step with the card shown. Everything meets in SetCharacterVisual, reached from
 * the list build, from a card's click through the event bus, and from the refresh after a balance
 * change. It turns the previous card back, fills the texts and then decides which state to show.
 * previousCharacterButton remembers the card to turn back next time, and _selectedCharacterItemId
 * the character a delayed refresh works on.
 */
#include "ui/menu/CharacterCardPage.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "core/localization/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/profile/ProfileGeneral.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/CharacterButton.h"
#include "ui/menu/ItemList.h"

namespace Jov {

using screen_parts::SetActive;

namespace M = MAVO3::Server::Domain::Models;

namespace {

// A quarter turn; turning a card back takes two, 0.5 seconds. CharacterButton has its own constant
// of the same value, which keeps the two cards' turns in step.
constexpr float kFlipSeconds = 0.25f;
constexpr float kScaleDelaySeconds = 0.15f;
// The purchase's inventory answer follows the balance change; the view waits for it.
constexpr float kOwnedCheckSeconds = 1.0f;

// Takes a catalogue id and returns the first owned instance of it, so duplicates further down the
// inventory are ignored. The pointer belongs to the inventory; use it at once and do not store it.
const M::InventoryCharacter* FindOwned(const std::string& itemId) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return nullptr;
    for (const auto& owned : backend->pfInventory.characterList)
        if (owned && owned->ItemId.value_or("") == itemId) return owned.get();
    return nullptr;
}

// The profile names the character by its inventory instance id, so compare this with
// ItemInstanceId, not with ItemId. A missing backend, profile or id gives an empty string.
std::string ProfileCharacterId() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const M::ProfileGeneral* general = backend ? backend->pfProfile.profileGeneral.get() : nullptr;
    return general && general->CharacterId ? *general->CharacterId : std::string();
}

void SetLocalizedText(const std::string& key, const engine::Ref<engine::Text>& text) {
    if (LocalizationManager::Instance && text) LocalizationManager::Instance->SetTextAsync(key, text.get(), "");
}

}  // namespace

// Carries over the scene references and the scale settings. previousCharacterButton, the selected
// ids and the buy guard are left out, being the state of one running page.
void CharacterCardPage::CopyFieldsTo(engine::Component& copy, const engine::CopyMap& map) const {
    JovPanel::CopyFieldsTo(copy, map);
    auto& to = static_cast<CharacterCardPage&>(copy);
    using engine::CopyField;
    CopyField(to.characterTemplate, characterTemplate, map);
    CopyField(to.characterContentParent, characterContentParent, map);
    CopyField(to.characterItemList, characterItemList, map);
    CopyField(to.characterNameText, characterNameText, map);
    CopyField(to.characterBirthDateText, characterBirthDateText, map);
    CopyField(to.characterStoryText, characterStoryText, map);
    CopyField(to.characterPriceText, characterPriceText, map);
    CopyField(to.characterPriceImage, characterPriceImage, map);
    CopyField(to.buyButton, buyButton, map);
    CopyField(to._selectButton, _selectButton, map);
    CopyField(to._activeText, _activeText, map);
    CopyField(to.scaleValue, scaleValue, map);
    CopyField(to.scaleDuration, scaleDuration, map);
}

// A card's click comes back here: CharacterButton raises SetCharacterVisual halfway through its
// flip. Each call needs its RemoveCardEvents, or the handlers would be added twice and run twice.
void CharacterCardPage::AddCardEvents() {
    _cardHooks.Add(Events::UIMenu::SetCharacterVisual, {this, &CharacterCardPage::SetCharacterVisual});
    _cardHooks.Add(Events::UIMenu::SetPreviousCharacterButton, {this, &CharacterCardPage::SetPreviousCharacterButton});
    _cardHooks.Add(Events::PlayFab::OnVirtualCurrencyChanged, {this, &CharacterCardPage::CheckOwnedCharacters});
}

void CharacterCardPage::RemoveCardEvents() { _cardHooks.RemoveAll(); }

// The result points into the backend's catalogue, so it must not be kept beyond the current call;
// a listener needs its own copy of the entry.
const CharacterCardPage::Entry* CharacterCardPage::FindEntry(const std::string& itemId) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return nullptr;
    for (const auto& entry : backend->pfEconomy.characterList) {
        const M::EconomyCharacter* character = entry ? CharacterButton::CharacterOf(*entry) : nullptr;
        if (character && character->ItemId.value_or("") == itemId) return entry.get();
    }
    return nullptr;
}

// Cards are reused by catalogue position. With eight cards from before and six entries now, cards
// 0 to 5 are filled and switched on while 6 and 7 stay hidden. The zero scale is the starting
// point for ScaleAnimation.
void CharacterCardPage::ShowCharacterPanel() {
    for (const auto& card : characterItemList) {
        if (!card) continue;
        card->transform().setLocalScale({0, 0, 0});
        card->gameObject().SetActive(false);
    }
    if (const PlayFabManager* backend = PlayFabManager::Instance.get()) {
        const auto& catalogue = backend->pfEconomy.characterList;
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            CharacterButton* card = ItemList::At(characterItemList, i, characterTemplate, characterContentParent);
            if (!card) break;
            if (catalogue[i]) card->Set(*catalogue[i]);
            card->gameObject().SetActive(true);
        }
    }
    if (characterItemList.empty()) return;
    // The index is the layout's choice and may lie outside the list; then no card is selected, but
    // the row still grows into view.
    const int index = ShownCardIndex();
    if (index >= 0 && index < static_cast<int>(characterItemList.size()) && characterItemList[index])
        SetCharacterVisual(characterItemList[index]->ItemId);
    ScaleAnimation();
}

// With the default scaleDuration the cards start growing after 0.15 seconds and reach scaleValue
// at 0.15 + 0.3 = 0.45 seconds.
void CharacterCardPage::ScaleAnimation() {
    for (const auto& card : characterItemList)
        if (card)
            engine::Tween::Scale(&card->transform(), {scaleValue, scaleValue, scaleValue}, scaleDuration)
                .SetDelay(kScaleDelaySeconds);
}

void CharacterCardPage::SetFrontButtonsInteractable(bool interactable) {
    for (const auto& card : characterItemList)
        if (card && card->frontSelectButton) card->frontSelectButton->setInteractable(interactable);
}

// The three states are hidden first and one is shown again at the end: the active text for the
// player's own character, select for another owned one, buy for the rest.
void CharacterCardPage::SetCharacterVisual(const std::string& itemId) {
    SetActive(buyButton, false);
    SetActive(_selectButton, false);
    if (_activeText) _activeText->SetActive(false);
    _selectedCharacterItemId = itemId;
    CharacterButton* shown = nullptr;
    for (const auto& card : characterItemList)
        if (card && card->ItemId == itemId) {
            shown = card.get();
            break;
        }

    // No card may be clicked while the previous one turns back, because previousCharacterButton
    // moves on only when that turn ends, 2 x 0.25 = 0.5 seconds later.
    SetFrontButtonsInteractable(false);
    if (CharacterButton* previous = previousCharacterButton.get()) {
        engine::Transform* turned = &previous->transform();
        // The tween can outlast the page, so the callback holds a Ref it can test instead of a
        // bare this.
        const engine::Ref<CharacterCardPage> page(this);
        const engine::Ref<CharacterButton> next(shown);
        engine::Tween::Rotate(turned, {0, 90, 0}, kFlipSeconds, engine::RotateMode::Euler)
            .SetEase(engine::Ease::Linear)
            .OnComplete([page, previous, turned, next] {
                // At 90 degrees the card is edge-on, so the change of images does not show.
                previous->SetActiveBackground(false);
                engine::Tween::Rotate(turned, {0, 0, 0}, kFlipSeconds, engine::RotateMode::Euler)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([page, next] {
                        if (!page) return;
                        page->previousCharacterButton = next;
                        page->SetFrontButtonsInteractable(true);
                    });
            });
    } else {
        // With no card to turn back nothing is animated, and the front buttons work again within
        // the same call.
        for (const auto& card : characterItemList)
            if (card) card->SetActiveBackground(false);
        if (!characterItemList.empty() && characterItemList.front()) {
            previousCharacterButton = characterItemList.front();
            previousCharacterButton->transform().setEulerAngles({0, 180, 0});
        }
        SetFrontButtonsInteractable(true);
    }
    // After a click the new card is edge-on at this moment, so its back appears as it turns on
    // from 90 to 180 degrees.
    if (shown) shown->SetActiveBackground(true);

    const Entry* entry = FindEntry(itemId);
    // Story and birth date keys are built from the item id, "knight" giving "knight_story" and
    // "knight_birthdate", while the name's key comes from the catalogue entry.
    SetLocalizedText(itemId + "_story", characterStoryText);
    SetLocalizedText(itemId + "_birthdate", characterBirthDateText);
    const M::EconomyCharacter* character = entry ? CharacterButton::CharacterOf(*entry) : nullptr;
    SetLocalizedText(character ? character->CharacterName.value_or("") : std::string(), characterNameText);
    if (entry && entry->SalePrice) {
        if (UIManager::Instance && characterPriceImage)
            UIManager::Instance->SetCurrencySpriteAsync(entry->SalePrice->CurrencyCode, characterPriceImage.get());
        UIManager::SetCurrencyText(entry->PurchaseItemId.value_or(""), *entry->SalePrice, characterPriceText.get());
    }
    // Runs before the buy and select state is decided, so a layout that hides the buy button here
    // would see it return for a character not owned.
    if (entry) OnCharacterShown(*entry);

    if (const M::InventoryCharacter* owned = FindOwned(itemId)) {
        const std::string instanceId = owned->ItemInstanceId.value_or("");
        if (instanceId == ProfileCharacterId()) {
            if (_activeText) _activeText->SetActive(true);
        } else {
            SetActive(_selectButton, true);
        }
        // Set for owned characters only; otherwise the id of the last owned one shown remains.
        // SelectButtonAction sends this id, so call it only while an owned character is shown.
        _selectedCharacterId = instanceId;
    } else {
        SetActive(buyButton, true);
    }

    if (buyButton) {
        // The old listener sells the character shown before, so it is removed even when there is
        // no entry to sell now.
        buyButton->onClick.RemoveAllListeners();
        if (entry) {
            // The catalogue may be replaced while the page is up; the click sells what was shown.
            auto sold = std::make_shared<Entry>(*entry);
            buyButton->onClick.AddListener([this, sold] { BuyAction(*sold); });
        }
    }
    if (_selectButton) {
        _selectButton->onClick.RemoveAllListeners();
        _selectButton->onClick.AddListener([this, itemId] { SelectAction(itemId); });
    }
}

// A press at 0 seconds passes, one at 1.0 is refused and one at 1.6 passes again. The timer clears
// just the flag; the hidden button comes back with the next SetCharacterVisual of a character not
// owned.
bool CharacterCardPage::GuardBuy() {
    if (_isBuyingCharacter) return false;
    _isBuyingCharacter = true;
    SetActive(buyButton, false);
    const engine::Ref<CharacterCardPage> page(this);
    engine::Tween::DelayedCall(kBuyGuardSeconds, [page] {
        if (page) page->_isBuyingCharacter = false;
    }, true).SetLink(&gameObject());
    return true;
}

// The view turns to "active" at once, without waiting for the outcome of ChangeCharacter.
void CharacterCardPage::SelectButtonAction() {
    SetActive(buyButton, false);
    SetActive(_selectButton, false);
    if (_activeText) _activeText->SetActive(true);
    if (PlayFabManager* backend = PlayFabManager::Instance.get()) backend->pfProfile.ChangeCharacter(_selectedCharacterId);
}

void CharacterCardPage::CheckOwnedCharacters() {
    if (_selectedCharacterItemId.empty()) return;
    const engine::Ref<CharacterCardPage> page(this);
    engine::Tween::DelayedCall(kOwnedCheckSeconds, [page] {
        // Tested again after the wait, since a tab change may have cleared the selection. The
        // refresh applies to the character shown now, which need not be the one shown when the
        // balance changed.
        if (!page || page->_selectedCharacterItemId.empty()) return;
        // A copy, because SetCharacterVisual takes a reference and writes this same field.
        const std::string itemId = page->_selectedCharacterItemId;
        page->SetCharacterVisual(itemId);
        // An unrelated reward leaves the player's character alone: only an owned character is selected, by
        // its own instance.
        if (FindOwned(itemId)) page->SelectButtonAction();
    }, true).SetLink(&gameObject());
}

// Without a previous card the next SetCharacterVisual skips the turning back, and the cleared item
// id makes a waiting CheckOwnedCharacters timer do nothing.
void CharacterCardPage::SetPreviousCharacterButton() {
    previousCharacterButton.reset();
    _selectedCharacterItemId.clear();
    for (const auto& card : characterItemList) {
        if (!card) continue;
        card->SetActiveBackground(false);
        card->transform().setEulerAngles({0, 0, 0});
    }
}

}  // namespace Jov
