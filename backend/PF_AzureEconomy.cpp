/*
 * Runs the cloud functions behind lucky-wheel draws, ticket use and the set-up of purchases, and
 * folds their answers into the cached store, inventory and profile. A PF_AzureEconomy method
 * forwards to a wrapper's Run, which builds a request, passes it to Frame::Execute with a handler
 * and returns. The handler later writes the caches first and raises its events afterwards, so
 * listeners read the new values. State shared between calls lives in PlayFabManager, which is
 * looked up again when an answer arrives. A prize draw starts a second call, the ticket use, from
 * inside its own handler.
 */
#include "backend/PF_AzureEconomy.h"

#include <algorithm>
#include <memory>

#include "backend/PF_Azure.h"
#include "backend/PF_AzureAnswerSteps.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UICommon.h"
#include "engine/Log.h"
#include "models/economy/EconomyDropTable.h"
#include "models/economy/EconomyLuckyData.h"
#include "models/functions/GrantLuckyItemDataRequest.h"
#include "models/functions/GrantLuckyItemDataResponse.h"
#include "models/functions/LuckyDropTableListDataRequest.h"
#include "models/functions/LuckyDropTableListDataResponse.h"
#include "models/functions/LuckyItemDataTruckResponse.h"
#include "models/functions/LuckyWheelSpinRequest.h"
#include "models/functions/LuckyWheelSpinResponse.h"
#include "models/functions/ModifyItemUsageDataRequest.h"
#include "models/functions/ModifyItemUsageDataResponse.h"
#include "models/functions/ProPackDefaultDataRequest.h"
#include "models/functions/ProPackDefaultDataResponse.h"
#include "models/functions/TruckDataDefaultRequest.h"
#include "models/functions/TruckDataResponse.h"
#include "models/inventory/InventoryLuckySpinData.h"
#include "models/inventory/InventoryTruck.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;

// Null while no manager exists. Callers test the result, so an answer that arrives in that state
// skips the cache writes but still raises its events.
PlayFabManager* Manager() { return PlayFabManager::Instance ? &*PlayFabManager::Instance : nullptr; }

// An unset text reads as empty, so a single empty() test covers both a missing id and a blank one.
std::string TextOf(const M::Text& text) { return text.value_or(""); }

using PF::AnswerSteps::ApplyBalances;
using PF::AnswerSteps::ApplyGrantedTruck;
using PF::AnswerSteps::ApplyTruckData;
using PF::AnswerSteps::RefuseLocally;

}  // namespace

namespace PF::Azure_Economy {

void LuckyDropTableData::Run() {
    // This Call(true) pairs with the Call(false) at the end of the handler. An early return added
    // to the handler would leave the waiting state open.
    Events::PlayFab::WaitingProcessClose.Call(true);
    M::LuckyDropTableListDataRequest request;
    if (PlayFabManager* pm = Manager()) {
        // Entries that share a table each add its id, so the request can hold the same id more
        // than once. Without a manager no id is added and the request is still sent.
        for (const auto& entry : pm->pfEconomy.luckyList)
            // An entry whose catalogue item names no table has nothing to ask for; sending its empty id
            // would have the whole request refused and every entry left without prizes.
            if (entry && entry->economyLuckyData && !TextOf(entry->economyLuckyData->TableId).empty())
                request.TableIdList->push_back(entry->economyLuckyData->TableId);
    }
    Frame::Execute<M::LuckyDropTableListDataRequest, M::LuckyDropTableListDataResponse>(
        {kFunctionName, "LuckyDropTableListDataResponse"}, request,
        [](const M::LuckyDropTableListDataResponse& response) {
            // The list may be absent from the answer. It is then logged as 0 and the store entries
            // keep what they had.
            const auto& tables = response.DropTableList;
            engine::Log::Info("functionResponseContext droptable: " + std::to_string(tables ? tables->size() : 0));
            PlayFabManager* pm = Manager();
            if (pm && tables) {
                for (const auto& table : *tables) {
                    if (!table) continue;
                    engine::Log::Info("dropTableList " + TextOf(table->TableId));
                    auto& lucky = pm->pfEconomy.luckyList;
                    // Several entries may share a table: the first one takes the prizes.
                    const auto entry = std::find_if(lucky.begin(), lucky.end(), [&](const auto& e) {
                        return e && e->economyLuckyData && e->economyLuckyData->TableId == table->TableId;
                    });
                    if (entry == lucky.end()) continue;  // a table no entry asked for
                    engine::Log::Info("dropTableList " + TextOf((*entry)->PurchaseItemId));
                    (*entry)->economyLuckyData->BigRewardItemId = table->bigRewardItemId;
                    // The big reward is already stored by now, so a table without an item list
                    // still updates that field.
                    if (!table->ItemIdList) continue;
                    for (const auto& itemId : *table->ItemIdList) {
                        engine::Log::Info("dropTableList " + TextOf(itemId));
                        pm->pfEconomy.MapIEconomyItemHelper(*entry, TextOf(itemId));
                    }
                }
            }
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

void GrantLuckyItemData::Run() {
    PlayFabManager* pm = Manager();
    std::shared_ptr<M::EconomyLucky<M::IEconomyItem>> entry;
    // The draw uses the front entry only. The pointer stays null without a manager or with an
    // empty list, which lets the check below cover those cases together with a missing table id.
    if (pm && !pm->pfEconomy.luckyList.empty()) entry = pm->pfEconomy.luckyList.front();
    if (!entry || !entry->economyLuckyData || TextOf(entry->economyLuckyData->TableId).empty()) {
        RefuseLocally(kFunctionName, "the lucky wheel has no prize table to draw from");
        return;
    }
    // Raised after the check above, so a refused draw never opens this waiting state.
    Events::PlayFab::WaitingProcessFull.Call();
    Frame::Execute<M::GrantLuckyItemDataRequest, M::GrantLuckyItemDataResponse>(
        {kFunctionName, "GrantLuckyItemDataResponse"}, M::GrantLuckyItemDataRequest(entry->economyLuckyData->TableId),
        [](const M::GrantLuckyItemDataResponse& response) {
            // A won truck and the new balances are stored before OnFreeSpin, so a listener that
            // looks up the prize finds it in the inventory.
            if (response.LuckyItemDataTruckResponse) ApplyGrantedTruck(*response.LuckyItemDataTruckResponse);
            ApplyBalances(response);
            // The spin is counted when the answer arrives, not when the draw is requested.
            if (PlayFabManager* owner = Manager()) owner->pfAchievement.LuckyWheelSpun();
            std::string grantItemId = TextOf(response.grantItemId);
            Events::UICommon::OnFreeSpin.Call(grantItemId);
            // The use goes to the first owned ticket; with none left there is nothing to use, and no call.
            std::string ticketId;
            // A null front slot counts as having no ticket; the search does not move on to the
            // next one.
            if (PlayFabManager* owner = Manager(); owner && !owner->pfInventory.luckySpinList.empty() &&
                                                   owner->pfInventory.luckySpinList.front())
                ticketId = TextOf(owner->pfInventory.luckySpinList.front()->ItemInstanceId);
            // Only starts the second call. Its own answer changes the ticket, so the events below
            // go out while the list may still show the old count. For a ticket with 3 spins, -1 is
            // sent now and the cached 3 is replaced once that answer reports what remains.
            Azure_Inventory::ModifyItemUsageData::Run(ticketId, -1);
            Events::PlayFab::OnVirtualCurrencyChanged.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

void TruckDefaultData::Run(const std::string& itemInstanceId, const std::string& itemId) {
    Events::PlayFab::WaitingProcessClose.Call(true);
    Frame::Execute<M::TruckDataDefaultRequest, M::TruckDataResponse>(
        {kFunctionName, "TruckDataResponse"}, M::TruckDataDefaultRequest(itemInstanceId, itemId),
        [itemId](const M::TruckDataResponse& response) {
            engine::Log::Info("SetInventoryTruckDataDefault: " + TextOf(response.ItemInstanceId));
            // The truck's data is cached before OnPurchasedTruck and OnShowroomInventoryChanged,
            // so screens that redraw on them see the fitted parts.
            ApplyTruckData(response);
            ApplyBalances(response);
            if (PlayFabManager* pm = Manager()) pm->pfProfile.TruckPurchase();
            // A by-value capture is const inside this handler, so the event is given a local copy
            // that can be modified.
            std::string boughtItemId = itemId;
            Events::PlayFab::OnPurchasedTruck.Call(boughtItemId);
            Events::PlayFab::OnShowroomInventoryChanged.Call();
            Events::PlayFab::OnVirtualCurrencyChanged.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

void LuckyWheelSpinDefaultData::Run(const std::string& itemInstanceId, const std::string& itemId) {
    Events::PlayFab::WaitingProcessClose.Call(true);
    // The handler captures the instance id by value because it runs after this method has
    // returned, when the caller's string may be gone.
    Frame::Execute<M::LuckyWheelSpinRequest, M::LuckyWheelSpinResponse>(
        {kFunctionName, "LuckyWheelSpinResponse"}, M::LuckyWheelSpinRequest(itemInstanceId, itemId),
        [itemInstanceId](const M::LuckyWheelSpinResponse& response) {
            engine::Log::Info("LuckyWheelSpinDefaultData: " + TextOf(response.ItemInstanceId));
            // The count belongs to the ticket just set up, which need not be the first one owned: writing it
            // to the first would show an older ticket's spins wrongly.
            if (PlayFabManager* pm = Manager()) {
                for (const auto& ticket : pm->pfInventory.luckySpinList) {
                    if (!ticket || TextOf(ticket->ItemInstanceId) != itemInstanceId) continue;
                    // A ticket may not have a spin record yet, so one is created before the count
                    // is written through it.
                    if (!ticket->InventoryLuckySpinData)
                        ticket->InventoryLuckySpinData = std::make_shared<M::InventoryLuckySpinData>();
                    // The answer's count replaces the cached one and is not added to it: a ticket
                    // cached at 1 whose answer says 5 ends at 5.
                    ticket->InventoryLuckySpinData->RemainingUsage = response.RemainingCount;
                    // An instance id names one ticket, so the search ends at the first match. If
                    // none matches, the count is dropped and the events still follow.
                    break;
                }
            }
            ApplyBalances(response);
            Events::PlayFab::OnVirtualCurrencyChanged.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

void ProPackDefaultData::Run(const std::string& itemInstanceId, const std::string& itemId) {
    Events::PlayFab::WaitingProcessClose.Call(true);
    Frame::Execute<M::ProPackDefaultDataRequest, M::ProPackDefaultDataResponse>(
        {kFunctionName, "ProPackDefaultDataResponse"}, M::ProPackDefaultDataRequest(itemInstanceId, itemId),
        [](const M::ProPackDefaultDataResponse& response) {
            engine::Log::Info("ProPackDefaultData: " + TextOf(response.ItemInstanceId));
            // Balances are all this handler caches; the pack's instance id from the answer is only
            // logged.
            ApplyBalances(response);
            Events::PlayFab::OnVirtualCurrencyChanged.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

}  // namespace PF::Azure_Economy

namespace PF::Azure_Inventory {

// The count is a signed change, not a new total: a prize draw passes -1 to use one spin. The total
// that remains comes back in the answer.
void ModifyItemUsageData::Run(const std::string& itemInstanceId, int usageCount) {
    if (itemInstanceId.empty()) return;
    Frame::Execute<M::ModifyItemUsageDataRequest, M::ModifyItemUsageDataResponse>(
        {kFunctionName, "ModifyItemUsageDataResponse"}, M::ModifyItemUsageDataRequest(itemInstanceId, usageCount),
        [itemInstanceId](const M::ModifyItemUsageDataResponse& response) {
            engine::Log::Info("ModifyItemUsageData: " + TextOf(response.ItemInstanceId));
            // An answer that names no item leaves the tickets alone and skips OnLuckySpinModify,
            // while the balances and the closing events below still run.
            if (!TextOf(response.ItemInstanceId).empty()) {
                if (PlayFabManager* pm = Manager()) {
                    auto& tickets = pm->pfInventory.luckySpinList;
                    // The search uses the id that was sent. The list is searched afresh here
                    // because it may have changed while the call was under way.
                    const auto ticket = std::find_if(tickets.begin(), tickets.end(), [&](const auto& t) {
                        return t && TextOf(t->ItemInstanceId) == itemInstanceId;
                    });
                    if (ticket != tickets.end()) {
                        // A used-up ticket leaves the list on its own; the player's other tickets stay.
                        if (response.RemainingUsage <= 0) {
                            // Reached at 0 or below, while an answer of 2 keeps the ticket and
                            // stores 2. Erasing invalidates the iterator, so nothing may use it
                            // after this branch.
                            tickets.erase(ticket);
                        } else {
                            if (!(*ticket)->InventoryLuckySpinData)
                                (*ticket)->InventoryLuckySpinData = std::make_shared<M::InventoryLuckySpinData>();
                            (*ticket)->InventoryLuckySpinData->RemainingUsage = response.RemainingUsage;
                        }
                    }
                }
                // Raised after the list is updated, and also when the ticket was no longer in it.
                Events::UICommon::OnLuckySpinModify.Call();
            }
            ApplyBalances(response);
            Events::PlayFab::OnVirtualCurrencyChanged.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

}  // namespace PF::Azure_Inventory

// The arguments keep their order down to the request: the instance id of the owned item first, its
// catalogue id second.
void PF_AzureEconomy::SetTruckDataDefault(const std::string& itemInstanceId, const std::string& itemId) {
    PF::Azure_Economy::TruckDefaultData::Run(itemInstanceId, itemId);
}
void PF_AzureEconomy::LuckyDropTable() { PF::Azure_Economy::LuckyDropTableData::Run(); }
void PF_AzureEconomy::GrantLuckyItem() { PF::Azure_Economy::GrantLuckyItemData::Run(); }
void PF_AzureEconomy::SetLuckySpinDefault(const std::string& itemInstanceId, const std::string& itemId) {
    PF::Azure_Economy::LuckyWheelSpinDefaultData::Run(itemInstanceId, itemId);
}
void PF_AzureEconomy::ProPackDefault(const std::string& itemInstanceId, const std::string& itemId) {
    PF::Azure_Economy::ProPackDefaultData::Run(itemInstanceId, itemId);
}
// The sign passes through unchanged, so a caller that wants to use up spins must pass a negative
// amount.
void PF_AzureEconomy::ModifyItemUsage(const std::string& itemInstanceId, int usageAmount) {
    PF::Azure_Inventory::ModifyItemUsageData::Run(itemInstanceId, usageAmount);
}

}  // namespace Jov
