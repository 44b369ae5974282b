/*
 * Ties a tile to one truck id, which names the game object, keys the sprite request and goes out
 * with the click. Set has to run before the tile is tapped, as it is what connects the button to
 * Pick.
 */
#include "ui/menu/TruckSelectionButton.h"

#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UITutorial.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/SelectionLook.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(TruckSelectionButton, engine::Component, ItemId, truckImage, backgroundImagePassive,
                       backgroundImageActive, selectButton);

void TruckSelectionButton::Set(const std::string& itemId) {
    ItemId = itemId;
    gameObject().setName(itemId);
    if (UIManager::Instance && truckImage) UIManager::Instance->SetImageSpriteAsync(itemId, truckImage.get());
    if (selectButton) {
        // TrucksSelectionPanel sets its tiles again at each showing. Without this clearing, a tile
        // set twice would run Pick twice for one click.
        selectButton->onClick.RemoveAllListeners();
        selectButton->onClick.AddListener([this] { Pick(); });
    }
}

void TruckSelectionButton::SetSelected(bool state) {
    SelectionLook::Show(backgroundImagePassive.get(), backgroundImageActive.get(), state);
}

// The list deselects every item on the event, so this one marks itself afterwards.
void TruckSelectionButton::Pick() {
    Events::UIInitialize::TruckSelected.Call(ItemId);
    SetSelected(true);
    Events::UITutorial::ShowTutorialSelectTruckConfirmPanel.Call();
}

}  // namespace Jov
