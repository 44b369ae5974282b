/*
 * Ties the button's click to the cab light event while enabled.
 */
#include "truck/InteriorLightButton.h"

#include "core/events/groups/UIGamePlay.h"

namespace Jov {

void InteriorLightButton::OnEnabled() {
    // The colour is read at the click, not here.
    if (selectButton)
        selectButton->onClick.AddListener(
            engine::Delegate<>::Linked(this, [this] { Events::UIGamePlay::RGBLight.Call(color); }));
}

void InteriorLightButton::OnDisabled() {
    if (selectButton) selectButton->onClick.RemoveAllListeners();
}

}  // namespace Jov
