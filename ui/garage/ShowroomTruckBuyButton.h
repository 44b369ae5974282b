#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Jov {

// The price and buy button of one catalogue truck: on the showroom for the truck on display, and in the main
// menu's truck card for the truck browsed. A press checks the balance of the price's currency and raises the
// showroom purchase, or that currency's balance error; the backend client or the store carries it out.
//
// The component's object is renamed after the truck it is bound to, so the button a player presses is its own
// child (`button`). A truck the catalogue lacks, or one without a price, shows no button at all.
class ShowroomTruckBuyButton : public engine::Component {
public:
    // Binds the button to the catalogue truck with this item id: currency icon, price and buy action.
    void Set(const std::string& itemId);
    // Buys the bound truck for the player; nothing when it is no longer in the catalogue.
    void CallBuyTruckForMe();

    std::string ItemId;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> currencyImage;
    engine::Ref<engine::Button> button;

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
