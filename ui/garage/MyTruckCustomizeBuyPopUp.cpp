/*
 * Hooks the pop-up's one event while it is enabled, and on disabling also clears the click
 * listeners of its three buttons, whoever added them, skipping a button that is not set.
 */
#include "ui/garage/MyTruckCustomizeBuyPopUp.h"

#include "core/events/groups/UIMenu.h"
#include "engine/ui/Button.h"

namespace Jov {

void MyTruckCustomizeBuyPopUp::OnEnabled() {
    _hooks.Add(Events::UIMenu::MyTruckCustomizeBuyPopUpSetCloseButton,
               {this, &MyTruckCustomizeBuyPopUp::MyTruckCustomizeBuyPopUpSetCloseButton});
}

void MyTruckCustomizeBuyPopUp::OnDisabled() {
    _hooks.RemoveAll();
    for (const engine::Ref<engine::Button>* button : {&closeButton, &yesButton, &noButton})
        if (*button) (*button)->onClick.RemoveAllListeners();
}

ENGINE_COPYABLE_DEFINE(MyTruckCustomizeBuyPopUp, JovPanel, closeButton, yesButton, noButton);

}  // namespace Jov
