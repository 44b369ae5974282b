#pragma once

// The category pattern's operations, for the sources of the categories only: each instantiates it for its
// own traits.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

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
#include "models/economy/EconomyTruck.h"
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

// The catalogue truck of an owned truck: the store entry that sells the truck's item; none when no store does.
inline std::shared_ptr<M::EconomyItem<M::EconomyTruck>> CatalogueTruckOf(const M::InventoryTruck& truck) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend || !truck.ItemId) return nullptr;
    for (const auto& entry : backend->pfEconomy.truckList)
        if (entry && PF::FirstItemIdOf(*entry) == truck.ItemId) return entry;
    return nullptr;
}

// For each store entry whose item the category offers (in catalogue order): the entry, and the first copy of
// its item owned for the selected truck.
template <class Kind, class Stores, class Copies, class TruckOf, class Offered, class Owned, class Store>
void GatherEntries(const Stores& stores, const Copies& copies, const std::string& selected, TruckOf truckOf,
                   Offered offered, std::vector<std::shared_ptr<Owned>>& owned, std::vector<std::shared_ptr<Store>>& forSale) {
    for (const auto& entry : stores) {
        if (!entry) continue;
        const auto kind = CatalogueItemOf<Kind>(*entry);
        if (!kind || !offered(*kind)) continue;
        forSale.push_back(entry);
        for (const auto& copy : copies) {
            if (!copy || copy->ItemId != kind->ItemId || truckOf(*copy) != selected) continue;
            owned.push_back(copy);
            break;
        }
    }
}

// The entries of a category that offers every catalogue item on every truck, gathered anew as above for the
// selected truck from the backend client's lists.
template <class Kind, class Stores, class Copies, class TruckOf, class Owned, class Store>
void GatherAllEntries(Stores PF_Economy::*stores, Copies PF_Inventory::*copies, TruckOf truckOf,
                      std::vector<std::shared_ptr<Owned>>& owned, std::vector<std::shared_ptr<Store>>& forSale) {
    owned.clear();
    forSale.clear();
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return;
    GatherEntries<Kind>(backend->pfEconomy.*stores, backend->pfInventory.*copies, SelectedTruckInstanceId(), truckOf,
                        [](const Kind&) { return true; }, owned, forSale);
}

// One kind of a category split by kind (paint finishes, vinyl kinds): the kind, and its two lists.
template <class Type, class Owned, class Store>
struct KindLists {
    Type type;
    std::vector<std::shared_ptr<Owned>>* owned;
    std::vector<std::shared_ptr<Store>>* forSale;
};

// Each kind's lists emptied, then gathered anew as above for the selected truck from the backend client's lists,
// for the entries whose catalogue item is of that kind.
template <class Kind, class Stores, class Copies, class TruckOf, class TypeOf, class Lists>
void GatherByKind(Stores PF_Economy::*stores, Copies PF_Inventory::*copies, TruckOf truckOf, TypeOf typeOf, const Lists& lists) {
    for (const auto& list : lists) {
        list.owned->clear();
        list.forSale->clear();
    }
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return;
    const std::string selected = SelectedTruckInstanceId();
    for (const auto& list : lists)
        GatherEntries<Kind>(backend->pfEconomy.*stores, backend->pfInventory.*copies, selected, truckOf,
                            [&](const Kind& kind) { return typeOf(kind) == list.type; }, *list.owned, *list.forSale);
}

// A new list button from the category's template, under the list's content container.
template <class Button>
Button* MakeFromTemplate(const engine::Ref<Button>& templateButton, engine::Transform* parent) {
    if (!templateButton) return nullptr;
    engine::GameObject* made =
        engine::BuiltIn::Instantiate(&templateButton->gameObject(), parent ? &parent->gameObject() : nullptr);
    return made ? made->template Get<Button>() : nullptr;
}

// Every button of a list hidden and destroyed, and the list emptied.
template <class Button>
void DestroyAll(std::vector<engine::Ref<Button>>& list) {
    for (const auto& button : list) {
        if (!button) continue;
        button->gameObject().SetActive(false);
        engine::World::Destroy(&button->gameObject());
    }
    list.clear();
}

// A part for sale's price in its currency, asked for with the store entry's own product, so a real-money price
// is the price of this part. False for a part without a price: none shows and the button takes no press.
template <class Store>
bool ShowPrice(CustomizeSelectionButton& button, const Store& entry) {
    if (!entry.SalePrice) {
        screen_parts::SetText(button.priceText, "");
        screen_parts::SetActive(button.priceBackground, false);
        screen_parts::SetInteractable(button.selectButton, false);
        return false;
    }
    screen_parts::SetInteractable(button.selectButton, true);
    if (UIManager::Instance) UIManager::Instance->SetCurrencySpriteAsync(entry.SalePrice->CurrencyCode, button.priceImage.get());
    UIManager::SetCurrencyText(entry.PurchaseItemId.value_or(""), *entry.SalePrice, button.priceText.get());
    return true;
}

// A pooled list, as the accessory, horn and window-tint categories keep theirs: every button hidden, then the
// owned entries and the entries for sale whose item is not owned, each on the next button of the pool (a new
// one from the template when the pool runs out), refilled from the for-sale look. The fills get the entry and
// its position in its own list.
template <class Button, class Owned, class Store, class FillOwned, class FillForSale>
void BuildPooled(std::vector<engine::Ref<Button>>& pool, const engine::Ref<Button>& templateButton, engine::Transform* parent,
                 const std::vector<std::shared_ptr<Owned>>& owned, const std::vector<std::shared_ptr<Store>>& forSale,
                 FillOwned fillOwned, FillForSale fillForSale) {
    std::erase_if(pool, [](const engine::Ref<Button>& button) { return !button; });
    for (const auto& button : pool) button->gameObject().SetActive(false);
    std::size_t next = 0;
    const auto take = [&]() -> Button* {
        if (next < pool.size()) return pool[next++].get();
        Button* made = MakeFromTemplate(templateButton, parent);
        if (!made) return nullptr;
        pool.emplace_back(made);
        ++next;
        return made;
    };
    const auto show = [](Button& button, auto&& fill) {
        button.ShowForSaleLook();
        fill();
        button.gameObject().SetActive(true);
    };
    for (std::size_t k = 0; k < owned.size(); ++k) {
        Button* button = owned[k] ? take() : nullptr;
        if (button) show(*button, [&] { fillOwned(*button, owned[k], static_cast<int>(k)); });
    }
    for (std::size_t i = 0; i < forSale.size(); ++i) {
        if (!forSale[i]) continue;
        const auto itemId = PF::FirstItemIdOf(*forSale[i]);
        const bool isOwned = std::any_of(owned.begin(), owned.end(), [&](const auto& copy) { return copy && copy->ItemId == itemId; });
        if (isOwned) continue;
        Button* button = take();
        if (button) show(*button, [&] { fillForSale(*button, forSale[i], static_cast<int>(i)); });
    }
}

// A list made anew at every build emptied: every button it made and everything else under its content container
// go at the end of the frame, hidden at once so that only the new list shows meanwhile.
template <class Button>
void DestroyList(std::vector<engine::Ref<Button>>& buttons, engine::Transform* parent) {
    for (const auto& button : buttons)
        if (button) engine::World::Destroy(&button->gameObject());
    if (parent)
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) engine::World::Destroy(&parent->Child(i)->gameObject());
    for (const auto& button : buttons)
        if (button) button->gameObject().SetActive(false);
    buttons.clear();
}

// A list's new buttons, each made by `make` and filled: the owned copies, then the entries for sale whose item
// is not owned.
template <class Make, class Owned, class Store>
void FillOwnedThenForSale(Make make, const std::vector<std::shared_ptr<Owned>>& owned,
                          const std::vector<std::shared_ptr<Store>>& forSale) {
    for (const auto& copy : owned) {
        auto* button = copy ? make() : nullptr;
        if (!button) continue;
        button->Set(copy);
        button->gameObject().SetActive(true);
    }
    for (const auto& entry : forSale) {
        const auto itemId = entry ? PF::FirstItemIdOf(*entry) : std::nullopt;
        const bool isOwned = std::any_of(owned.begin(), owned.end(), [&](const auto& copy) { return copy && copy->ItemId == itemId; });
        auto* button = entry && !isOwned ? make() : nullptr;
        if (!button) continue;
        button->Set(entry);
        button->gameObject().SetActive(true);
    }
}

// Every button numbered by its item id (see ItemIdNumber), or shown without a number.
template <class Button>
void NumberByItemId(const std::vector<engine::Ref<Button>>& buttons) {
    for (const auto& button : buttons) {
        if (!button) continue;
        if (const auto number = ItemIdNumber(button->ItemId)) button->UpdateOrderText(*number);
        else button->ClearOrderText();
    }
}

// The store entry that sells an item, found once and kept in `kept`; none while no store entry does.
template <class Store, class Stores>
std::shared_ptr<Store> StoreEntryOf(std::shared_ptr<Store>& kept, Stores PF_Economy::*stores, const std::string& itemId) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!kept && backend)
        for (const auto& entry : backend->pfEconomy.*stores)
            if (entry && PF::FirstItemIdOf(*entry) == itemId) {
                kept = entry;
                break;
            }
    return kept;
}

// A button back to its unselected look, by its kind.
inline void Unhighlight(CustomizeSelectionButton& button) {
    if (button.isOwned) button.ChangeStatusInventory(false);
    else button.ChangeStatusEconomy(false);
}

// The clicked button is the one highlighted; the one before goes back to its unselected look.
template <class Button>
void MoveHighlight(engine::Ref<Button>& remembered, Button* clicked) {
    Button* last = remembered.get();
    if (last && last != clicked) Unhighlight(*last);
    remembered = clicked;
}

// The remembered button unhighlighted and forgotten.
template <class Button>
void ForgetHighlight(engine::Ref<Button>& remembered) {
    if (Button* last = remembered.get()) Unhighlight(*last);
    remembered = nullptr;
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
    if (!customize_category::ShowPrice(*this, *entry)) return;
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
    customize_category::ForgetHighlight(lastSelectedButton);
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
    cc::GatherEntries<typename Traits::Kind>(
        backend->pfEconomy.*Traits::StoreCache(), backend->pfInventory.*Traits::OwnedCache(), selected, &Traits::TruckOf,
        [&](const typename Traits::Kind& kind) { return Traits::Fits(kind, truckItemId); }, inventoryList, economyList);
}

template <class Traits>
typename Traits::Button* CustomizeCategoryPanel<Traits>::MakeButton() {
    Button* button = customize_category::MakeFromTemplate(selectionButtonTemplate, barContentParent.get());
    if (button) buttonList.emplace_back(button);
    return button;
}

template <class Traits>
void CustomizeCategoryPanel<Traits>::Build() {
    ClearBarContentCanvas();
    customize_category::FillOwnedThenForSale([this] { return MakeButton(); }, inventoryList, economyList);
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
    customize_category::MoveHighlight(lastSelectedButton, clicked);
}

}  // namespace Jov
