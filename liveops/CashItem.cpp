#include "liveops/CashItem.h"

#include "core/events/groups/UIMenu.h"
#include "models/economy/EconomyBundle.h"
#include "models/economy/EconomyCash.h"
#include "models/economy/EconomyCashData.h"
#include "models/economy/JovCurrency.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void CashItem::Set(std::shared_ptr<M::EconomyBundle<M::EconomyCash>> entry) {
    if (!entry || !entry->SalePrice) return;
    _entry = std::move(entry);
    std::shared_ptr<M::EconomyCash> pack;
    if (_entry->EconomyItemList && !_entry->EconomyItemList->empty())
        pack = std::dynamic_pointer_cast<M::EconomyCash>(_entry->EconomyItemList->front());
    const std::uint32_t amount = pack && pack->economyCashData ? pack->economyCashData->Amount : 0;
    Bind(_entry->PurchaseItemId.value_or(""), pack ? pack->CashName.value_or("") : "", amount, *_entry->SalePrice,
         {this, &CashItem::Buy});
}

void CashItem::Buy() {
    if (_entry) Events::UIMenu::ShowBuyProductPopUpCash.Call(*_entry);
}

}  // namespace Jov
