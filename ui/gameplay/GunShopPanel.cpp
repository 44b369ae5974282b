/*
 * Fills the weapon shop's labels, picture and buttons from three sources: the scene's
 * WeaponUiList, the backend catalogue and the player's inventory. The arrow handlers change
 * _currentWeaponNumber and call SetWeaponUI, which copies that entry into _weaponItem and redraws
 * from it. BuyButtonClick works on the copy, so SetWeaponUI has to run before a purchase. The
 * answer arrives later in a callback, and WeaponBuySuccess then passes the bought weapon to the
 * character's item kit. Closing is a request to UIManagerGamePlay.
 */
#include "ui/gameplay/GunShopPanel.h"

#include <string>

#include "backend/PlayFabManager.h"
#include "engine/Log.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/CharacterItem.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryWeapon.h"
#include "platform/character/ItemAddError.h"
#include "platform/character/ItemManager.h"
#include "presentation/SoundManager.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/CharacterPool.h"
#include "world/SpawnManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(GunShopPanel, engine::Component, gunShopPanel, WeaponUiList, leftButton, rightButton, buyButton,
                       closeButton, buyButtonText, nameText, priceText, itemImage, _currentWeaponNumber, _weaponItem);

namespace {

// The catalogue's offer of the weapon of that name; none when the catalogue does not sell it for a price.
const M::EconomyItem<M::IEconomyItem>* CatalogueWeapon(const std::string& name) {
    const PlayFabManager* pm = PlayFabManager::Instance.get();
    if (!pm) return nullptr;
    // Entries without a SalePrice are passed over, so a caller that gets a pointer may dereference
    // the price unchecked. The pointer is borrowed from the manager's list: both callers look it
    // up afresh and use it within the same call.
    for (const auto& entry : pm->pfEconomy.weaponList)
        if (entry && entry->PurchaseItemId == name && entry->SalePrice) return entry.get();
    return nullptr;
}

// Without a backend manager the answer is false, yet the buy button stays off then, because
// CatalogueWeapon finds no offer either.
bool Owned(const std::string& name) {
    const PlayFabManager* pm = PlayFabManager::Instance.get();
    if (!pm) return false;
    for (const auto& weapon : pm->pfInventory.weaponList)
        if (weapon && weapon->ItemId == name) return true;
    return false;
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->setInteractable(on);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}

}  // namespace

void GunShopPanel::OnStarted() {
    SetWeaponUI();
    SetInteractable(leftButton, false);
}

void GunShopPanel::OnEnabled() {
    _controls.Click(leftButton, {this, &GunShopPanel::LeftButtonClick});
    _controls.Click(rightButton, {this, &GunShopPanel::RightButtonClick});
    _controls.Click(buyButton, {this, &GunShopPanel::BuyButtonClick});
    _controls.Click(closeButton, {this, &GunShopPanel::CloseButtonClick});
    // A shop with nothing to offer is no screen to stand in front of.
    if (WeaponUiList.empty()) CloseButtonClick();
}

void GunShopPanel::SetWeaponUI() {
    if (WeaponUiList.empty()) {
        CloseButtonClick();
        return;
    }
    // The list is the scene's: keep the index on it should it have shrunk.
    if (_currentWeaponNumber >= static_cast<int>(WeaponUiList.size())) _currentWeaponNumber = static_cast<int>(WeaponUiList.size()) - 1;
    // A negative index comes from RightButtonClick on an empty list, which steps back to size - 1
    // = -1; once the list has entries, this lifts it to the first.
    if (_currentWeaponNumber < 0) _currentWeaponNumber = 0;
    _weaponItem = WeaponUiList[_currentWeaponNumber];
    if (itemImage)
        if (const auto sprite = engine::BuiltIn::Load<engine::Sprite>("Weapons/" + _weaponItem.Name))
            itemImage->setSprite(sprite.get());
    // Name is more than a label: it also picks the sprite under Weapons/ and must equal the
    // catalogue's PurchaseItemId and the inventory's ItemId for the price and the owned state to
    // be found.
    SetText(nameText, _weaponItem.Name);
    const auto* offer = CatalogueWeapon(_weaponItem.Name);
    SetText(priceText, offer ? std::to_string(offer->SalePrice->Amount) : std::string());
    const bool owned = Owned(_weaponItem.Name);
    SetInteractable(buyButton, offer && !owned);
    SetText(buyButtonText, owned ? kOwnedText : kBuyText);
}

// The index moves first and is put back if it left the list. From 1 the step shows weapon 0 and
// the arrow stays on; the next press reaches -1, returns to 0 and turns the arrow off.
void GunShopPanel::LeftButtonClick() {
    --_currentWeaponNumber;
    SetInteractable(rightButton, true);
    if (_currentWeaponNumber >= 0) {
        SetWeaponUI();
    } else {
        _currentWeaponNumber = 0;
        SetInteractable(leftButton, false);
    }
}

// Mirror of LeftButtonClick: with three weapons, a press at index 2 reaches 3, falls back to 2 and
// turns the right arrow off. The left arrow comes back on either way.
void GunShopPanel::RightButtonClick() {
    ++_currentWeaponNumber;
    SetInteractable(leftButton, true);
    if (_currentWeaponNumber < static_cast<int>(WeaponUiList.size())) {
        SetWeaponUI();
    } else {
        _currentWeaponNumber = static_cast<int>(WeaponUiList.size()) - 1;
        SetInteractable(rightButton, false);
    }
}

// The sound and the closing come before the lookup, so they happen even when there turns out to be
// no offer.
void GunShopPanel::BuyButtonClick() {
    if (SoundManager::Instance) SoundManager::Instance->BuyItem();
    CloseButtonClick();
    const auto* offer = CatalogueWeapon(_weaponItem.Name);
    PlayFabManager* pm = PlayFabManager::Instance.get();
    if (!offer || !pm) {
        engine::Log::Warning("GunShopPanel: " + _weaponItem.Name + " is not for sale in the catalogue");
        return;
    }
    // The weapon is remembered with its purchase: the shop may show another one by the time the answer comes.
    const engine::Ref<GunShopPanel> self(this);
    const WeaponItem bought = _weaponItem;
    // The lookup matched PurchaseItemId against a name, and an unset optional equals no string, so
    // the id is set here.
    pm->pfEconomy.PurchaseItem(offer->PurchaseItemId.value_or(""), *offer->SalePrice, [self, bought] {
        if (self) self->WeaponBuySuccess(bought);
    });
}

void GunShopPanel::CloseButtonClick() {
    if (UIManagerGamePlay::Instance) UIManagerGamePlay::Instance->SetActiveGunShopPanel(false);
}

void GunShopPanel::WeaponBuySuccess(const WeaponItem& bought) {
    const SpawnManager* spawner = SpawnManager::Instance.get();
    const CharacterPool* character = spawner ? spawner->currentCharacterPool.get() : nullptr;
    // Each link may be null: spawner, pool, then CP. Any gap leaves body null, and the method
    // returns before it builds the item.
    engine::GameObject* body = character && character->CP ? &character->CP->gameObject() : nullptr;
    auto* kit = body ? body->FindBelow<platform::character::ItemManager>(true) : nullptr;
    if (!kit) return;
    platform::character::ItemReference item;
    item.itemId = bought.ItemId;
    item.amount = 1;
    item.autoEquip = true;
    item.addToEquipArea = true;
    item.equipAreaIndex = 0;
    item.collectDelay = 0;
    item.textDelay = kTextDelaySeconds;
    item.playItemAnimation = true;
    // Only ItemAddError is caught, so a refused item is logged and the closing below still runs.
    try {
        kit->AddItemReference(item);
    } catch (const platform::character::ItemAddError& error) {
        // The weapon is the player's all the same; the kit takes it up with its next set-up.
        engine::Log::Warning("GunShopPanel: " + bought.Name + " not handed to the weapon kit: " + error.what());
    }
    CloseButtonClick();
}

}  // namespace Jov
