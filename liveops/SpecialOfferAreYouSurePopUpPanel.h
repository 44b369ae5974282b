#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

class JovUIButton;

// The question asked before the special offer is left: close leaves the offer, buy starts the same purchase
// as the offer's own buy button.
class SpecialOfferAreYouSurePopUpPanel : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override { _hooks.RemoveAll(); }

    engine::Ref<JovUIButton> closeButton, buyButton;

private:
    void BindButtons(bool state);

    EventHooks _hooks;
};

}  // namespace Jov
