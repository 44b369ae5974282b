#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Jov {

// The showroom's buy-for-yourself pop-up: shown with a truck's item id, it shows the truck's picture and price,
// and its confirm buys the truck for the player as the showroom's buy button does. A short balance raises that
// currency's showroom error and leaves the pop-up open. Shown with a truck the catalogue lacks, it switches its
// own object off; a truck without a price gets a confirm that takes no press. Close and cancel close the
// showroom's pop-ups.
class BuyTruckForMePopUp : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    void ShowBuyTruckForMePopUpPanel(const std::string& itemId);

    std::string ItemId;
    engine::Ref<engine::Image> truckImage, priceIcon;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Button> closeButton, cancelButton, confirmButton;

    ENGINE_COPYABLE_DECLARED;

private:
    void Confirm();
    void ClosePopups();

    EventHooks _hooks;
};

}  // namespace Jov
