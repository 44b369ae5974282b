#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/menu/TowOfferPopup.h"

namespace engine {
class Text;
}  // namespace engine

namespace Jov {

// The menu's tow offer for a truck left on the road: pay, or watch a rewarded video. Whoever opens it shows its
// group; a finished tow hides it with the pop-up effect.
class TowTravelMenuPopupPanel : public TowOfferPopup {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    // The price, written by the scene.
    engine::Ref<engine::Text> priceText;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnShowMyTrucksTowPopUpPanel();
    void OnMenuTow();
    void Watch();
    void PayDisabled() {}
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
