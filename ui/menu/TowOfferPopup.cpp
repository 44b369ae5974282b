/*
 * Hides the offer through the panel group on its own object, so derived popups share one
 * 0.4-second effect.
 */
#include "ui/menu/TowOfferPopup.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(TowOfferPopup, engine::Component, watchButton, payButton);

void TowOfferPopup::HideWithPopUpEffect() {
    PanelActivator::DeActivePopUpWithEffect(gameObject().Get<engine::PanelGroup>(), kPopUpSeconds, 0);
}

}  // namespace Jov
