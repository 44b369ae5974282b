#include "ui/garage/CustomizeCategoryPage.h"

#include "engine/GameObject.h"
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

void CustomizeCategoryPage::BackButtonClick() {
    if (!canvasGroup || canvasGroup->opacity() == 0) return;
    engine::GameObject* parent = gameObject().parent();
    if (MyTrucksCustomizePanel* hub = parent ? parent->Get<MyTrucksCustomizePanel>() : nullptr) hub->RunBackAction();
}

}  // namespace Jov
