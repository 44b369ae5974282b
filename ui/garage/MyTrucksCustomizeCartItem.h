#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/Nullable.h"
#include "models/customize/CartSlots.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
template <class T>
struct EconomyItem;
struct JovCurrency;
#define JOV_CART_ITEM_DECLARE(word, kind, list, icon) \
    struct Inventory##kind;                           \
    struct Economy##kind;
MODELS_CART_SLOTS(JOV_CART_ITEM_DECLARE)
#undef JOV_CART_ITEM_DECLARE
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// One row of the customisation cart: the part's localised name, the icon of its slot (tinted with the
// catalogue colour for paint and window tint), its price when it is to be bought, and a remove button. The row
// never changes the cart: its remove button raises the slot's Removed event with the owned record, or its
// RemoveCart event with the store entry, and the cart answers that like any other slot event.
//
// Each Set replaces everything the row showed before. The row keeps the record it shows only inside its
// remove button's action.
class MyTrucksCustomizeCartItem : public engine::Component {
public:
    // One Set for the owned record and one for the store entry of every slot.
#define JOV_CART_ITEM_SET(word, kind, list, icon)                                                                 \
    void Set(const MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::Inventory##kind>& item); \
    void Set(const MAVO3::Server::Domain::Models::Shared<                                                        \
             MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::Economy##kind>>& entry);
    MODELS_CART_SLOTS(JOV_CART_ITEM_SET)
#undef JOV_CART_ITEM_SET

    // The price in its currency's colour: the store's local price of PurchaseItemId for real money (no
    // currency icon), else the amount with thousands separators beside the currency's icon.
    void SetPrice(const MAVO3::Server::Domain::Models::JovCurrency& price);

    // The part shown, also the row object's name.
    std::string ItemId;
    // The store's product of a part to be bought, whose local price a real-money row shows.
    std::string PurchaseItemId;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> priceImage;
    engine::Ref<engine::Button> removeButton;

    ENGINE_COPYABLE_DECLARED;

private:
    template <class Slot, class Owned>
    void SetOwned(const Slot& slot, const MAVO3::Server::Domain::Models::Shared<Owned>& item);
    template <class Slot, class Entry>
    void SetStoreEntry(const Slot& slot, const MAVO3::Server::Domain::Models::Shared<Entry>& entry);
    // The part's name is the text of its item id in the string table, as a truck's is.
    void Show(const std::string& itemId, const char* iconKey);

    ControlHooks _remove;
};

}  // namespace Jov
