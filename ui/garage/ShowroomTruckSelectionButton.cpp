/*
 * Draws one truck thumbnail and reports a tap on it as an event carrying the truck's id. Set binds
 * the picture and the tap but leaves the highlight alone, so code that rebinds a thumbnail also
 * has to set its look through ChangeButtonActivity.
 */
#include "ui/garage/ShowroomTruckSelectionButton.h"

#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/UIManager.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(ShowroomTruckSelectionButton, engine::Component, ItemId, backgroundPassive, backgroundActive,
                       truckImage, button);

void ShowroomTruckSelectionButton::Set(const std::string& itemId) {
    ItemId = itemId;
    gameObject().setName(itemId);
    if (UIManager::Instance && truckImage) UIManager::Instance->SetImageSpriteAsync(itemId, truckImage.get());
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener({this, &ShowroomTruckSelectionButton::OnTap});
}

void ShowroomTruckSelectionButton::OnTap() {
    std::string shown = ItemId;
    Events::UIMenu::ShowShowroomTruck.Call(shown);
    // Comes after the event, so the highlight stands even if a handler resets this thumbnail's
    // look.
    ChangeButtonActivity(true);
}

void ShowroomTruckSelectionButton::ChangeButtonActivity(bool state) {
    if (backgroundPassive) backgroundPassive->setEnabled(!state);
    if (backgroundActive) backgroundActive->setEnabled(state);
    auto* rect = truckImage ? truckImage->gameObject().Get<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Both looks set absolute values, so repeated calls do not add up: on gives 325 by 325 at
    // offset 15, off gives 300 by 300 at offset 0.
    const float side = state ? kActiveSide : kPassiveSide;
    rect->setSize({side, side});
    rect->setAnchorOffset({0, state ? kActiveLift : 0});
}

}  // namespace Jov
