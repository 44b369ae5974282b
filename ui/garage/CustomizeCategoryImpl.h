#pragma once

// The category pattern's operations, for the sources of the categories only: each instantiates it for its
// own traits.

#include <algorithm>
#include <string>

#include "backend/CustomizeRequestMapping.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/profile/ProfileGeneral.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIManager.h"
#include "ui/garage/CustomizeCategory.h"

namespace Jov {

namespace customize_category {

namespace M = MAVO3::Server::Domain::Models;

inline std::shared_ptr<M::InventoryTruck> OwnedTruck(const std::string& instanceId) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend || instanceId.empty()) return nullptr;
    for (const auto& truck : backend->pfInventory.truckList)
        if (truck && truck->ItemInstanceId == instanceId) return truck;
    return nullptr;
}

inline std::string SelectedTruckInstanceId() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& general = backend ? backend->pfProfile.profileGeneral : nullptr;
    return general ? general->SelectedTruckInstanceId.value_or("") : "";
}

template <class Kind, class Store>
std::shared_ptr<Kind> CatalogueItemOf(const Store& entry) {
    if (!entry.EconomyItemList || entry.EconomyItemList->empty()) return nullptr;
    return M::AsEconomyKind<Kind>(entry.EconomyItemList->front());
}

}  // namespace customize_category

template <class Traits>
void CustomizeCategoryButton<Traits>::ClearCustomizeData() {
    customizeData.ItemId = "";
    customizeData.ItemInstanceId = "";
    customizeData.JovCurrency.reset();
}

template <class Traits>
void CustomizeCategoryButton<Traits>::Set(const std::shared_ptr<Owned>& entry) {
    namespace cc = customize_category;
    ownedEntry = entry;
    storeEntry.reset();
    ItemId = entry->ItemId.value_or("");
    gameObject().setName(ItemId);
    ClearCustomizeData();
    const std::string instanceId = entry->ItemInstanceId.value_or("");
    const auto truck = cc::OwnedTruck(Traits::TruckOf(*entry));
    bool realCopy = false;
    if (const PlayFabManager* backend = PlayFabManager::Instance.get(); backend && !instanceId.empty())
        for (const auto& copy : backend->pfInventory.*Traits::OwnedCache())
            if (copy && copy->ItemInstanceId == instanceId) realCopy = true;
    if (realCopy) {
        if (Traits::kPicture && UIManager::Instance) UIManager::Instance->SetImageSpriteAsync(Traits::kPicture, barImage.get());
        isOwned = true;
        isNull = false;
        screen_parts::SetActive(noneText, false);
        screen_parts::SetActive(barImage, true);
        isEquipped = truck && truck->inventoryTruckData && Traits::FittedOn(*truck->inventoryTruckData) == instanceId;
        ShowOwnedPlates();
    } else {
        isNull = true;
        ShowNoneCaption();
    }
    _click.RemoveAll();
    _click.Click(selectButton, {this, &CustomizeCategoryButton::OwnedClick});
}

template <class Traits>
void CustomizeCategoryButton<Traits>::Set(const std::shared_ptr<StoreEntry>& entry) {
    ownedEntry.reset();
    storeEntry = entry;
    ItemId = PF::FirstItemIdOf(*entry).value_or("");
    gameObject().setName(ItemId);
    ClearCustomizeData();
    if (Traits::kPicture && UIManager::Instance) UIManager::Instance->SetImageSpriteAsync(Traits::kPicture, barImage.get());
    _click.RemoveAll();
    // A part without a price has nothing to be bought for: no price shows and the button takes no press.
    if (!entry->SalePrice) {
        screen_parts::SetText(priceText, "");
        screen_parts::SetActive(priceBackground, false);
        screen_parts::SetInteractable(selectButton, false);
        return;
    }
    if (UIManager::Instance) UIManager::Instance->SetCurrencySpriteAsync(entry->SalePrice->CurrencyCode, priceImage.get());
    // The store entry's own product, so a real-money price is the price of this part.
    UIManager::SetCurrencyText(entry->PurchaseItemId.value_or(""), *entry->SalePrice, priceText.get());
    _click.Click(selectButton, {this, &CustomizeCategoryButton::CatalogueClick});
}

template <class Traits>
void CustomizeCategoryButton<Traits>::OwnedClick() {
    if (!ownedEntry) return;
    // The events may rebuild the list: the entry and this button are held for the whole click.
    const std::shared_ptr<Owned> entry = ownedEntry;
    const engine::Ref<CustomizeSelectionButton> self(this);
    ChangeStatusInventory(true);
    if (isEquipped) Traits::Removed().Call(*entry);
    else Traits::Selected().Call(*entry, customizeData);
    if (self) Traits::Highlight().Call(static_cast<typename Traits::Button*>(this));
}

template <class Traits>
void CustomizeCategoryButton<Traits>::CatalogueClick() {
    if (!storeEntry) return;
    const std::shared_ptr<StoreEntry> entry = storeEntry;
    const engine::Ref<CustomizeSelectionButton> self(this);
    ChangeStatusEconomy(true);
    Traits::AddCart().Call(*entry, customizeData);
    if (self) Traits::Highlight().Call(static_cast<typename Traits::Button*>(this));
}

template <class Traits>
void CustomizeCategoryPanel<Traits>::OnEnabled() {
    _hooks.Add(Traits::Show(), {this, &CustomizeCategoryPanel::Show});
    _hooks.Add(Traits::Build(), {this, &CustomizeCategoryPanel::Build});
    _hooks.AddLinked(this, Traits::Highlight(), [this](Button* clicked) { MoveHighlight(clicked); });
}

template <class Traits>
void CustomizeCategoryPanel<Traits>::OnDisabled() {
    _hooks.RemoveAll();
}

template <class Traits>
void CustomizeCategoryPanel<Traits>::Show() {
    ActivePanel();
    if (Button* last = lastSelectedButton.get()) {
        if (last->isOwned) last->ChangeStatusInventory(false);
        else last->ChangeStatusEconomy(false);
    }
    lastSelectedButton = nullptr;
    ParseInventoryAndEconomy();
    Traits::Build().Call();
    Events::UIMenu::ShowMyTrucksCustomizeShopPanel.Call(true);
}

template <class Traits>
void CustomizeCategoryPanel<Traits>::ParseInventoryAndEconomy() {
    namespace cc = customize_category;
    inventoryList.clear();
    economyList.clear();
    const std::string selected = cc::SelectedTruckInstanceId();
    const auto truck = cc::OwnedTruck(selected);
    const std::string truckItemId = truck ? truck->ItemId.value_or("") : "";
    inventoryList.push_back(Traits::NoneEntry(truckItemId));
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return;
    for (const auto& entry : backend->pfEconomy.*Traits::StoreCache()) {
        if (!entry) continue;
        const auto kind = cc::CatalogueItemOf<typename Traits::Kind>(*entry);
        if (!kind || !Traits::Fits(*kind, truckItemId)) continue;
        economyList.push_back(entry);
        for (const auto& copy : backend->pfInventory.*Traits::OwnedCache()) {
            if (!copy || copy->ItemId != kind->ItemId || Traits::TruckOf(*copy) != selected) continue;
            inventoryList.push_back(copy);
            break;
        }
    }
}

template <class Traits>
typename Traits::Button* CustomizeCategoryPanel<Traits>::MakeButton() {
    if (!selectionButtonTemplate) return nullptr;
    engine::GameObject* made = engine::BuiltIn::Instantiate(&selectionButtonTemplate->gameObject(),
                                                            barContentParent ? &barContentParent->gameObject() : nullptr);
    Button* button = made ? made->Get<Button>() : nullptr;
    if (button) buttonList.emplace_back(button);
    return button;
}

template <class Traits>
void CustomizeCategoryPanel<Traits>::Build() {
    ClearBarContentCanvas();
    for (const auto& owned : inventoryList) {
        Button* button = owned ? MakeButton() : nullptr;
        if (!button) continue;
        button->Set(owned);
        button->gameObject().SetActive(true);
    }
    for (const auto& entry : economyList) {
        const auto itemId = PF::FirstItemIdOf(*entry);
        const bool owned = std::any_of(inventoryList.begin(), inventoryList.end(),
                                       [&](const auto& copy) { return copy && copy->ItemId == itemId; });
        if (owned) continue;
        Button* button = MakeButton();
        if (!button) continue;
        button->Set(entry);
        button->gameObject().SetActive(true);
    }
    for (const auto& button : buttonList)
        if (button) Number(*button);
}

template <class Traits>
void CustomizeCategoryPanel<Traits>::Number(Button& button) const {
    const bool listed = std::any_of(economyList.begin(), economyList.end(),
                                    [&](const auto& entry) { return PF::FirstItemIdOf(*entry) == button.ItemId; });
    if (button.gameObject().name() == "none" || !listed) {
        button.UpdateOrderText(Traits::kNoneNumber);
        return;
    }
    if (const auto number = ItemIdNumber(button.ItemId)) button.UpdateOrderText(*number);
    else button.ClearOrderText();
}

template <class Traits>
void CustomizeCategoryPanel<Traits>::ClearBarContentCanvas() {
    for (const auto& button : buttonList) {
        if (!button) continue;
        button->gameObject().SetActive(false);
        engine::World::Destroy(&button->gameObject());
    }
    buttonList.clear();
}

template <class Traits>
void CustomizeCategoryPanel<Traits>::MoveHighlight(Button* clicked) {
    Button* last = lastSelectedButton.get();
    if (last && last != clicked) {
        if (last->isOwned) last->ChangeStatusInventory(false);
        else last->ChangeStatusEconomy(false);
    }
    lastSelectedButton = clicked;
}

}  // namespace Jov
