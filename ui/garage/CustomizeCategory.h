#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Ref.h"
#include "models/economy/EconomyItem.h"
#include "ui/framework/JovPanel.h"
#include "ui/garage/CustomizeSelectionButton.h"

namespace engine {
class Transform;
}

namespace MAVO3::Server::Domain::Models {
struct InventoryTruckData;
}

namespace Jov {

// The garage's part categories, told once: a category lists the parts that fit the selected truck (a none
// entry first, then the copies owned for this truck, then the parts for sale), numbers them from their item
// ids, and turns a click into the slot events the cart reads. A category states only what differs in its
// `Traits`:
//   Owned, Kind, Data, Button      the owned record, the catalogue kind, the click events' data record, and
//                                  the category's button class;
//   OwnedCache(), StoreCache()     the backend client's lists of owned copies and of store entries;
//   TruckOf(owned), Fits(kind, truckItemId), FittedOn(truckData)
//                                  the truck an owned copy belongs to, the fit test, and the instance id of
//                                  the part fitted to a truck;
//   NoneEntry(truckItemId)         the none entry, which takes the part off;
//   kNoneNumber, kPicture          the none entry's number, and the picture's sprite key (none: the template's);
//   Show(), Build(), Highlight(), Selected(), Removed(), AddCart()
//                                  the category's events.
//
// Unexpected content never leaves a list half-built: an item id whose last "_" piece is not a number shows no
// number, and a store entry without a price shows none and cannot be picked.

// The operations of a category's traits, declared in its traits and defined in its source.
#define JOV_CUSTOMIZE_CATEGORY_OPERATIONS                                                          \
    static auto OwnedCache();                                                                      \
    static auto StoreCache();                                                                      \
    static std::string TruckOf(const Owned& owned);                                                \
    static bool Fits(const Kind& kind, const std::string& truckItemId);                            \
    static std::string FittedOn(const MAVO3::Server::Domain::Models::InventoryTruckData& truck);   \
    static std::shared_ptr<Owned> NoneEntry(const std::string& truckItemId);                       \
    static auto& Show();                                                                           \
    static auto& Build();                                                                          \
    static auto& Highlight();                                                                      \
    static auto& Selected();                                                                       \
    static auto& Removed();                                                                        \
    static auto& AddCart()

// A list button of one category: what it offers, and its clicks.
template <class Traits>
class CustomizeCategoryButton : public CustomizeSelectionButton {
public:
    using Owned = typename Traits::Owned;
    using StoreEntry = MAVO3::Server::Domain::Models::EconomyItem<typename Traits::Kind>;
    using Data = typename Traits::Data;

    // An owned copy, or the none entry: the owned plates and the fitted mark, or the none caption.
    void Set(const std::shared_ptr<Owned>& entry);
    // A part for sale: its price in its currency.
    void Set(const std::shared_ptr<StoreEntry>& entry);
    // The data the click events carry, emptied at every fill (no ids, no price).
    void ClearCustomizeData();

    std::shared_ptr<Owned> ownedEntry;
    std::shared_ptr<StoreEntry> storeEntry;
    Data customizeData;

private:
    void OwnedClick();
    void CatalogueClick();
};

// A category panel: Show gathers the entries and raises the build event; the build makes the buttons anew.
template <class Traits>
class CustomizeCategoryPanel : public JovPanel {
public:
    using Owned = typename Traits::Owned;
    using StoreEntry = MAVO3::Server::Domain::Models::EconomyItem<typename Traits::Kind>;
    using Button = typename Traits::Button;

    void OnEnabled() override;
    void OnDisabled() override;

    // The own group at once, the highlight forgotten, the entries gathered, the list built, the cart shown.
    void Show();
    // The selected truck's entries: the none entry, then for each store entry that fits the truck (in
    // catalogue order) the entry, and the first copy of its item owned for this truck.
    void ParseInventoryAndEconomy();
    // The buttons made anew from the entries gathered last: owned copies first, then the parts for sale that
    // are not owned, then the numbers.
    void Build();
    // Every button hidden and destroyed.
    void ClearBarContentCanvas();
    // The clicked button is the one highlighted; the one before goes back to its unselected look.
    void MoveHighlight(Button* clicked);

    engine::Ref<Button> selectionButtonTemplate;
    engine::Ref<engine::Transform> barContentParent;
    std::vector<std::shared_ptr<Owned>> inventoryList;
    std::vector<std::shared_ptr<StoreEntry>> economyList;
    std::vector<engine::Ref<Button>> buttonList;
    engine::Ref<Button> lastSelectedButton;

protected:
    EventHooks _hooks;

private:
    Button* MakeButton();
    void Number(Button& button) const;
};

}  // namespace Jov
