#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/menu/TravelDeliveryParkmode.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Jov {

// At the delivery point: the player picks skip, reverse or perpendicular parking for the trailer, then saves
// the choice with continue or close, which lets the truck move again and brings the driving screen back.
// Skip parking is chosen the moment the panel is enabled.
class TravelDeliveryPanel : public engine::Component {
public:
    using Parkmode = Nested::TravelDeliveryPanel::Parkmode;

    void OnEnabled() override;
    void OnDisabled() override;

    // Every choice open.
    void UnLockedUI();
    // Reverse parking shown but closed.
    void LockedUI();
    // The active look of the current choice, which the mission manager is told of.
    void CheckParkingUI();
    // Releases the truck, brings the driving screen back and announces the choice.
    void SaveParkMode();

    Parkmode parkmodeStatus = Parkmode::skipParking;
    // Each choice button has a panel group of its own on its object.
    engine::Ref<engine::Button> reverseParkingButton, perpendicularParkingButton, skipParkingButton;
    engine::Ref<engine::Image> reverseParkingLockedImage, reverseParkingActiveImage, perpendicularParkingActiveImage,
        skipParkingActiveImage;
    engine::Ref<engine::Button> continueButton, closeButton;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnTravelDeliverySelection();
    void OnReverseParking() { Choose(Parkmode::reverseParking); }
    void OnPerpendicularParking() { Choose(Parkmode::perpendicularParking); }
    void OnSkipParking() { Choose(Parkmode::skipParking); }
    void Choose(Parkmode mode);
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
