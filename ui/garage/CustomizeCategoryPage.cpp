/*
 * Routes the device back key to the hub's back action while the page is visible, and drops the
 * page's hooks on disable. The hub is looked up on the parent object at each use, not stored, so a
 * page without such a parent ignores the key.
 */
#include "ui/garage/CustomizeCategoryPage.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "ui/garage/MyTrucksCustomizePanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

void CustomizeCategoryPage::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
    _backKey.RemoveAll();
}

void CustomizeCategoryPage::AddBackKey() { _backKey.Add(UIManagerMenu::OnEscapeButton, {this, &CustomizeCategoryPage::BackButtonClick}); }

MyTrucksCustomizePanel* CustomizeCategoryPage::Hub() const {
    engine::GameObject* parent = gameObject().parent();
    return parent ? parent->Get<MyTrucksCustomizePanel>() : nullptr;
}

engine::Ref<engine::Button> CustomizeCategoryPage::HubBackButton() const {
    const MyTrucksCustomizePanel* hub = Hub();
    return hub ? hub->backButton : nullptr;
}

void CustomizeCategoryPage::BackButtonClick() {
    // Being hooked is not enough: a fully transparent page leaves the press alone.
    if (!canvasGroup || canvasGroup->opacity() == 0) return;
    if (MyTrucksCustomizePanel* hub = Hub()) hub->RunBackAction();
}

}  // namespace Jov
