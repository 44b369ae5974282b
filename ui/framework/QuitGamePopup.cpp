/*
 * Hooks the two buttons while the component is enabled and unhooks them on disable, so a later
 * enable does not stack a second handler on the same click. The no handler starts the fade and
 * sets the menu's panel name in the same call, without waiting for the fade.
 */
#include "ui/framework/QuitGamePopup.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

void QuitGamePopup::OnEnabled() {
    _controls.Click(yesButton, {this, &QuitGamePopup::YesButtonClick});
    _controls.Click(noButton, {this, &QuitGamePopup::NoButtonClick});
}

void QuitGamePopup::OnDisabled() { _controls.RemoveAll(); }

void QuitGamePopup::YesButtonClick() { engine::App::Quit(); }

void QuitGamePopup::NoButtonClick() {
    PanelActivator::DeActivePanelWithFade(engine::Ref<engine::PanelGroup>(gameObject().Get<engine::PanelGroup>()),
                                          kFadeSeconds, 0);
    if (UIManagerMenu::Instance) UIManagerMenu::Instance->lastPanel = kMainMenuPanel;
}

ENGINE_COPYABLE_DEFINE(QuitGamePopup, engine::Component, yesButton, noButton);

}  // namespace Jov
