#pragma once

#include <cstdint>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "models/customize/CustomizeInventoryShop.h"
#include "models/customize/CustomizePurchaseShop.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct JovCurrency;
}

namespace Jov {

class MyTrucksCustomizeCartItem;

// The customisation cart beside the garage's category pages: the changes the player picked for the selected
// truck, until they are confirmed. Owned parts to fit wait in the equip cart, catalogue parts to buy and fit in
// the buy cart; each of the fifteen slots holds at most one pending entry in the two together.
//
// Nobody calls the cart to change it: the category pages and the cart's own rows raise the slot events, and
// each one empties that slot, stores the new entry, rebuilds the rows and the totals per currency and asks the
// spawner to redraw the preview truck from the selected truck plus both carts.
//
// A Confirm does all of its work or none, and loses nothing the player picked:
// - it acts only when a cart holds an entry, and raises no request that would not be sent, so no waiting
//   overlay opens for nothing;
// - cash, diamonds and truck coins are checked against the totals first, in that order (a currency that costs
//   nothing is not checked); a short balance shows its error and sends nothing;
// - then the equip request goes out, the parts priced in real money go to the store's basket, and once the
//   last store purchase has started the rest of the buy cart is bought, as it stood at Confirm: an answer that
//   empties the cart meanwhile cannot empty what is sent;
// - the cart empties only once every request sent has answered with success; after a failure it stays, so the
//   player can confirm again.
//
// Totals are summed without wrapping: a sum past the 32-bit range stays at its largest value, which no balance
// passes. The panel keeps listening while the hub has faded it out.
class MyTrucksCustomizeShopListPanel : public JovPanel {
public:
    // Its group is the one the scene gives; the two carts are made with the panel.
    void OnCreated() override {}
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

    // The confirm button: see above.
    void ConfirmButtonClick();
    // The clear button: both carts emptied, the rows and the totals rebuilt (the preview without pending
    // parts), and the rows left behind for good, so Confirm does nothing until a part is picked again.
    void ClearShopList();
    // The menu showing another truck: both carts emptied and the rows hidden and dropped; the totals stay.
    void ClearShopListItems();
    // The garage opened, or a confirmed change succeeded: both carts emptied and the rows hidden, kept for
    // reuse; the totals, their texts and the preview stay as they are.
    void ClearContent();
    // The rows and totals rebuilt from the carts, in slot order, then the preview redrawn when a truck is
    // selected.
    void UpdateCustomizeContent();
    // Adds a price to the total of its currency; real money adds to none.
    void UpdatePrice(const MAVO3::Server::Domain::Models::JovCurrency& price);

    engine::Ref<MyTrucksCustomizeCartItem> myTrucksCustomizeCartItem;
    engine::Ref<engine::Transform> myTrucksCustomizeContentParent;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> clearButton;
    engine::Ref<engine::Image> totalPriceCashImage;
    engine::Ref<engine::Image> totalPriceDiamondImage;
    engine::Ref<engine::Image> totalPriceTruckCoinImage;
    engine::Ref<engine::Text> totalPriceCashText;
    engine::Ref<engine::Text> totalPriceDiamondText;

    MAVO3::Server::Domain::Models::CustomizeInventoryShop customizeInventoryShop;
    MAVO3::Server::Domain::Models::CustomizePurchaseShop customizePurchaseShop;
    // Every row made since the pool was last dropped, shown or hidden.
    std::vector<engine::Ref<MyTrucksCustomizeCartItem>> myTrucksCustomizeCartItemList;
    std::uint32_t totalPriceCash = 0;
    std::uint32_t totalPriceDiamond = 0;
    // Truck coins: checked at Confirm, never shown.
    std::uint32_t totalPriceOnline = 0;

    ENGINE_COPYABLE_DECLARED;

private:
    template <class Slot, class... Extra>
    void OnSelected(const Slot& slot, typename Slot::OwnedRecord& item, const Extra&... extra);
    template <class Slot, class... Extra>
    void OnAddCart(const Slot& slot, typename Slot::StoreEntry& entry, const Extra&... extra);
    template <class Slot>
    void EmptySlot(const Slot& slot);
    void HideRows();
    // The first short balance's error; false when every total is covered.
    bool ShowShortBalance() const;
    void OnCustomizeInventoryChanged();
    void OnRequestFailed();
    // Waits for the store's basket to have started its last purchase, then buys `toBuy`.
    engine::Routine WaitIAPPurchase(MAVO3::Server::Domain::Models::CustomizePurchaseShop toBuy);

    EventHooks _hooks;
    ControlHooks _controls;
    // Requests of the running Confirm still to answer with success; none once one has failed.
    int _answersAwaited = 0;
    bool _waiting = false;
};

}  // namespace Jov
