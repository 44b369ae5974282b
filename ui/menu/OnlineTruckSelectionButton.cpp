/*
 * Ties a button to one owned truck: Set keeps its instance id, names the object after it and
 * requests the picture.
 */
#include "ui/menu/OnlineTruckSelectionButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "models/inventory/InventoryTruck.h"
#include "ui/framework/UIManager.h"

namespace TorvenNet_::UserInterface::SubInterface::UIObject {

void OnlineTruckSelectionButton::Set(const MAVO3::Server::Domain::Models::InventoryTruck& truck) {
    // The instance id tells apart two owned trucks of one model, while ItemId below only selects
    // the picture.
    itemInstanceId = truck.ItemInstanceId.value_or("");
    gameObject().setName(itemInstanceId);
    if (Jov::UIManager* ui = Jov::UIManager::Instance.get(); ui && truckImage)
        ui->SetImageSpriteAsync(truck.ItemId.value_or(""), truckImage.get());
}

ENGINE_COPYABLE_DEFINE(OnlineTruckSelectionButton, engine::Component, truckImage, selectButton);

}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject
