#include "liveops/DiamondItem.h"

#include "core/events/groups/UIMenu.h"
#include "models/economy/EconomyBundle.h"
#include "models/economy/EconomyDiamond.h"
#include "models/economy/EconomyDiamondData.h"
#include "models/economy/JovCurrency.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void DiamondItem::Set(std::shared_ptr<M::EconomyBundle<M::EconomyDiamond>> entry) {
    if (!entry || !entry->SalePrice) return;
    _entry = std::move(entry);
    std::shared_ptr<M::EconomyDiamond> pack;
    if (_entry->EconomyItemList && !_entry->EconomyItemList->empty())
        pack = std::dynamic_pointer_cast<M::EconomyDiamond>(_entry->EconomyItemList->front());
    const std::uint32_t amount = pack && pack->economyDiamondData ? pack->economyDiamondData->Amount : 0;
    Bind(_entry->PurchaseItemId.value_or(""), pack ? pack->DiamondName.value_or("") : "", amount, *_entry->SalePrice,
         {this, &DiamondItem::Buy});
}

void DiamondItem::Buy() {
    if (_entry) Events::UIMenu::ShowBuyProductPopUpDiamond.Call(*_entry);
}

}  // namespace Jov
