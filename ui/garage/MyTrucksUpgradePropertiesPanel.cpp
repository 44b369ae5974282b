/*
 * Redraws the upgrade screen's truck card whenever the screen opens or the truck's upgrades
 * change. Both events lead to one handler that takes no arguments and reads the selected truck
 * afresh, so nothing is cached between draws.
 */
#include "ui/garage/MyTrucksUpgradePropertiesPanel.h"

#include <string>

#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "core/localization/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/EconomyTruckData.h"
#include "models/inventory/InventoryTruck.h"
#include "models/json/ModelEnum.h"
#include "ui/framework/UIManager.h"
#include "ui/garage/MyTrucksUpgradePanel.h"
#include "ui/garage/ShowroomPurchase.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void MyTrucksUpgradePropertiesPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowMyTrucksUpgradePanel, {this, &MyTrucksUpgradePropertiesPanel::SetMyTrucksUpgradePanel});
    _hooks.Add(Events::PlayFab::OnTruckUpgradeInventoryChanged,
               {this, &MyTrucksUpgradePropertiesPanel::SetMyTrucksUpgradePanel});
}

void MyTrucksUpgradePropertiesPanel::OnDisabled() { _hooks.RemoveAll(); }

void MyTrucksUpgradePropertiesPanel::SetMyTrucksUpgradePanel() {
    const M::InventoryTruck* truck = MyTrucksUpgradePanel::SelectedOwnedTruck();
    // With no truck selected the card keeps what it last showed.
    if (!truck) return;
    const std::string key = truck->TruckName.value_or("");
    // TruckName serves as a localization key; when no translation is found, the key itself is
    // shown.
    if (truckNameText && LocalizationManager::Instance)
        truckNameText->setText(LocalizationManager::Instance->GetLocalizedString(key).value_or(key));
    const M::EconomyTruck* catalogue = ShowroomPurchase::CatalogueTruckItem(truck->ItemId.value_or(""));
    // The logo's sprite is requested by the enum name of the maker, so renaming a CompanyType
    // value changes which sprite is asked for.
    if (catalogue && catalogue->economyTruckData && truckLogoImage && UIManager::Instance)
        UIManager::Instance->SetImageSpriteAsync(std::string(M::ModelEnum::Name(catalogue->economyTruckData->CompanyType)),
                                                 truckLogoImage.get());
}

}  // namespace Jov
