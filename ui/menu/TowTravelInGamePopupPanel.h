#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/menu/TowOfferPopup.h"

namespace engine {
class Button;
}  // namespace engine

namespace Jov {

// The tow offer on a drive: pay for the tow, watch a rewarded video, or close the offer.
class TowTravelInGamePopupPanel : public TowOfferPopup {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Button> cancelButton;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnTow();
    void Pay();
    void Watch();
    void Cancel();
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
