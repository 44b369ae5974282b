/*
 * Leads both buttons to the same fade-out, with the clicks bound from enabling to disabling.
 */
#include "ui/menu/RestoreSuccessPopup.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {

void RestoreSuccessPopup::OnEnabled() {
    _controls.Click(closeButton, {this, &RestoreSuccessPopup::Close});
    _controls.Click(confirmButton, {this, &RestoreSuccessPopup::Close});
}

void RestoreSuccessPopup::OnDisabled() { _controls.RemoveAll(); }

void RestoreSuccessPopup::Close() {
    // The panel group is looked up on the popup's own object at each close, so no field has to be
    // set for it.
    PanelActivator::DeActivePanelWithFade(engine::Ref<engine::PanelGroup>(gameObject().Get<engine::PanelGroup>()),
                                          kFadeSeconds, 0);
}

ENGINE_COPYABLE_DEFINE(RestoreSuccessPopup, engine::Component, closeButton, confirmButton);

}  // namespace Jov
