/*
 * Changes the player's trucks on the server: fitted and bought parts, upgrades, stance and repair.
 * Each PF_AzureTruck method forwards to a wrapper that checks its input and sends one request; all
 * but the repair act on the selected truck from the shared profile. The callbacks follow one
 * order: truck data into the cache, then balances, then the change events, and last the closing of
 * the waiting overlay. Calls that stop early send nothing and raise no event.
 */
#include "backend/PF_AzureTruck.h"

#include "backend/CustomizeRequestMapping.h"
#include "backend/PF_Azure.h"
#include "backend/PF_AzureAnswerSteps.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/Log.h"
#include "models/customize/CustomizeDataRequest.h"
#include "models/customize/CustomizeInventoryDataRequest.h"
#include "models/customize/CustomizeInventoryShop.h"
#include "models/customize/CustomizePurchaseShop.h"
#include "models/customize/TruckCustomizeBuyShopListDataRequest.h"
#include "models/customize/TruckCustomizeInventoryShopListDataRequest.h"
#include "models/functions/TruckDataControlRequest.h"
#include "models/functions/TruckDataControlResponse.h"
#include "models/functions/TruckDataResponse.h"
#include "models/functions/TruckTuningStanceDataRequest.h"
#include "models/functions/TruckUpgradeEngineLevelDataRequest.h"
#include "models/functions/TruckUpgradeGearboxLevelDataRequest.h"
#include "models/functions/TruckUpgradeNitroLevelDataRequest.h"
#include "models/functions/TruckUpgradeSuspensionLevelDataRequest.h"
#include "models/functions/TruckUpgradeTireLevelDataRequest.h"
#include "models/functions/TruckUpgradeTurboLevelDataRequest.h"
#include "models/functions/UpgradeType.h"
#include "models/profile/ProfileGeneral.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
using PF::AnswerSteps::ApplyBalances;
using PF::AnswerSteps::ApplyTruckData;

// Makes missing and empty text the same, so callers need only one empty check.
std::string TextOf(const M::Text& text) { return text.value_or(""); }

// The selected truck's instance id; empty when none is selected (an empty id names no truck either).
std::string SelectedTruck() {
    // Both the manager and the general part may be missing, for example before a profile is
    // loaded; callers then see the same empty id as for no selection.
    if (!PlayFabManager::Instance || !PlayFabManager::Instance->pfProfile.profileGeneral) return "";
    return TextOf(PlayFabManager::Instance->pfProfile.profileGeneral->SelectedTruckInstanceId);
}

// The answer of every call that changes the fitted parts: the truck and its parts, then the balances.
void ApplyCustomizeAnswer(const std::string& logLine, const M::TruckDataResponse& response) {
    // Only the caller's label and the truck's instance id are logged, not the whole answer.
    engine::Log::Info(logLine + TextOf(response.ItemInstanceId));
    ApplyTruckData(response);
    ApplyBalances(response);
    // Raised after both cache updates, so listeners that read the parts or the balances find them
    // already changed.
    Events::PlayFab::OnCustomizeInventoryChanged.Call();
    Events::PlayFab::OnVirtualCurrencyChanged.Call();
    Events::PlayFab::WaitingProcessClose.Call(false);
}

// The shared path of all upgrades. Request must be constructible from a truck id alone, since no
// level is sent; the new state comes back with the answer. The kind is not part of the request
// either and only tells listeners which upgrade finished.
template <class Request>
void RunUpgrade(const char* functionName, const std::string& logLine, M::UpgradeType kind) {
    const std::string truck = SelectedTruck();
    if (truck.empty()) return;
    // The label and the kind are captured by value, because the callback may run after this
    // function has returned.
    PF::Frame::Execute<Request, M::TruckDataResponse>(
        {functionName, "TruckDataResponse"}, Request(truck), [logLine, kind](const M::TruckDataResponse& response) {
            engine::Log::Info(logLine + TextOf(response.ItemInstanceId));
            ApplyTruckData(response);
            ApplyBalances(response);
            // The panel is called up before MyTrucksUpgraded names the finished kind. Both come
            // after the cache updates, so the panel can draw from the new truck data.
            Events::UIMenu::ShowMyTrucksUpgradePanel.Call();
            Events::PlayFab::MyTrucksUpgraded.Call(kind);
            Events::PlayFab::OnTruckUpgradeInventoryChanged.Call();
            Events::PlayFab::OnVirtualCurrencyChanged.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

}  // namespace

namespace PF::Azure_Inventory {

void TruckCustomizeInventoryShopListData::Run(const M::CustomizeInventoryShop& customizeInventoryShop) {
    // An empty selection stops here, before the truck is looked up or anything is logged.
    if (customizeInventoryShop.IsEmpty()) return;
    engine::Log::Info("TruckCustomizeInventoryShopListData");
    const std::string truck = SelectedTruck();
    auto lists = EquipListOf(customizeInventoryShop);
    if (truck.empty()) return;
    Frame::Execute<M::TruckCustomizeInventoryShopListDataRequest, M::TruckDataResponse>(
        {kFunctionName, "TruckDataResponse"}, M::TruckCustomizeInventoryShopListDataRequest(truck, lists),
        [](const M::TruckDataResponse& response) { ApplyCustomizeAnswer("TruckCustomizeBuyShopListData: ", response); });
}

// This wrapper and the upgrade wrappers below differ only in function name, request type, log
// label and kind. A new upgrade needs those four and no callback of its own.
void TruckUpgradeEngineLevelData::Run() {
    RunUpgrade<M::TruckUpgradeEngineLevelDataRequest>(kFunctionName, "EngineUpgrade: ", M::UpgradeType::Engine);
}
void TruckUpgradeTurboLevelData::Run() {
    RunUpgrade<M::TruckUpgradeTurboLevelDataRequest>(kFunctionName, "TurboUpgrade: ", M::UpgradeType::Turbo);
}
void TruckUpgradeTireLevelData::Run() {
    RunUpgrade<M::TruckUpgradeTireLevelDataRequest>(kFunctionName, "TireUpgrade: ", M::UpgradeType::Tire);
}
void TruckUpgradeGearboxLevelData::Run() {
    RunUpgrade<M::TruckUpgradeGearboxLevelDataRequest>(kFunctionName, "GearboxUpgrade: ", M::UpgradeType::Gearbox);
}
void TruckUpgradeSuspensionLevelData::Run() {
    RunUpgrade<M::TruckUpgradeSuspensionLevelDataRequest>(kFunctionName, "SuspensionUpgrade: ", M::UpgradeType::Suspension);
}
// The fuel tank travels in the Nitro request type, but listeners are told FuelTank.
void TruckUpgradeFuelTankLevelData::Run() {
    RunUpgrade<M::TruckUpgradeNitroLevelDataRequest>(kFunctionName, "FuelTankUpgrade: ", M::UpgradeType::FuelTank);
}

// Height and camber are passed on as text, unchecked. The answer is handled as for an upgrade, but
// without calling up the upgrade panel or raising MyTrucksUpgraded, as a stance has no upgrade
// kind.
void TruckTuningStanceData::Run(const std::string& tuningStanceHeight, const std::string& tuningStanceCamber) {
    const std::string truck = SelectedTruck();
    if (truck.empty()) return;
    Frame::Execute<M::TruckTuningStanceDataRequest, M::TruckDataResponse>(
        {kFunctionName, "TruckDataResponse"}, M::TruckTuningStanceDataRequest(truck, tuningStanceHeight, tuningStanceCamber),
        [](const M::TruckDataResponse& response) {
            engine::Log::Info("TruckTuningStanceData: " + TextOf(response.ItemInstanceId));
            ApplyTruckData(response);
            ApplyBalances(response);
            Events::PlayFab::OnTruckUpgradeInventoryChanged.Call();
            Events::PlayFab::OnVirtualCurrencyChanged.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

// Works on the truck named by the caller, which need not be the selected one.
void TruckDataControlData::Run(const std::string& itemInstanceId) {
    if (itemInstanceId.empty()) return;
    Frame::Execute<M::TruckDataControlRequest, M::TruckDataControlResponse>(
        {kFunctionName, "TruckDataControlResponse"}, M::TruckDataControlRequest(itemInstanceId),
        [](const M::TruckDataControlResponse& response) {
            engine::Log::Info("TruckDataControlData: " + TextOf(response.ItemInstanceId));
            // The truck was kept in the owned list while its repair was on the way; the answer updates that
            // record instead of listing the truck a second time.
            if (PF::AnswerSteps::ApplyGrantedTruck(response) && response.truckDataResponse && PlayFabManager::Instance) {
                // The selection moves only if ApplyGrantedTruck returned true and the answer holds
                // truck data; otherwise the earlier selection stands. ApplyGrantedTruck comes
                // first in the condition, so it runs for every answer.
                auto& profile = PlayFabManager::Instance->pfProfile;
                if (!profile.profileGeneral) profile.profileGeneral = std::make_shared<M::ProfileGeneral>();
                // SelectedTruck reads this id, so the next upgrade, stance or parts call goes to
                // the truck that has just come back.
                profile.profileGeneral->SelectedTruckInstanceId = response.truckDataResponse->ItemInstanceId;
            }
            // Outside the condition above, so balances are applied even when no truck was granted.
            ApplyBalances(response);
            Events::PlayFab::OnVirtualCurrencyChanged.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

}  // namespace PF::Azure_Inventory

namespace PF::Azure_Economy {

void TruckCustomizeBuyShopListData::Run(const M::CustomizePurchaseShop& customizePurchaseShop) {
    if (customizePurchaseShop.IsEmpty()) return;
    engine::Log::Info("BuyAndUseCustomizeShop");
    // Read once, so the paint count and the purchase request name the same truck even if the
    // selection changes later.
    const std::string truck = SelectedTruck();
    // One use of the paint shop per cart, however many paints it holds; a cart for no truck counts for none.
    if (customizePurchaseShop.paintList && !customizePurchaseShop.paintList->empty() && !truck.empty() &&
        GameplayManager::Instance)
        GameplayManager::Instance->SetPaintCount(truck);
    // By this point the paint use has been counted; it does not wait for the server's answer.
    auto lists = BuyListOf(customizePurchaseShop);
    if (truck.empty()) return;
    // Taken from the sign-in state at the time of each purchase instead of being stored here, so a
    // new sign-in is picked up by the next cart.
    std::string ticket;
    if (PlayFabManager::Instance) ticket = PlayFabManager::Instance->pfAuthentication.AuthenticationContext.ClientSessionTicket;
    // The function checks the ticket against the calling session, so a cart is bought only for the signed-in
    // player.
    Frame::Execute<M::TruckCustomizeBuyShopListDataRequest, M::TruckDataResponse>(
        {kFunctionName, "TruckDataResponse"}, M::TruckCustomizeBuyShopListDataRequest(truck, ticket, lists),
        [](const M::TruckDataResponse& response) { ApplyCustomizeAnswer("BuyAndUseCustomizeShop: ", response); });
}

}  // namespace PF::Azure_Economy

// For parts the player already owns; the method below buys its cart first. Both answers pass
// through ApplyCustomizeAnswer, so listeners see the same events in the same order.
void PF_AzureTruck::UseCustomizeInventoryShop(const M::CustomizeInventoryShop& customizeInventoryShop) {
    PF::Azure_Inventory::TruckCustomizeInventoryShopListData::Run(customizeInventoryShop);
}
void PF_AzureTruck::BuyAndUseCustomizeShop(const M::CustomizePurchaseShop& customizePurchaseShop) {
    PF::Azure_Economy::TruckCustomizeBuyShopListData::Run(customizePurchaseShop);
}
// The upgrade methods take no truck id: each acts on whichever truck is selected when it is
// called, and does nothing if none is.
void PF_AzureTruck::MyTrucksEngineUpgrade() { PF::Azure_Inventory::TruckUpgradeEngineLevelData::Run(); }
void PF_AzureTruck::MyTrucksTurboUpgrade() { PF::Azure_Inventory::TruckUpgradeTurboLevelData::Run(); }
void PF_AzureTruck::MyTrucksTireUpgrade() { PF::Azure_Inventory::TruckUpgradeTireLevelData::Run(); }
void PF_AzureTruck::MyTrucksGearboxUpgrade() { PF::Azure_Inventory::TruckUpgradeGearboxLevelData::Run(); }
void PF_AzureTruck::MyTrucksSuspensionUpgrade() { PF::Azure_Inventory::TruckUpgradeSuspensionLevelData::Run(); }
void PF_AzureTruck::MyTrucksFuelTankUpgrade() { PF::Azure_Inventory::TruckUpgradeFuelTankLevelData::Run(); }
void PF_AzureTruck::MyTruckTuningStanceData(const std::string& tuningStanceHeight, const std::string& tuningStanceCamber) {
    PF::Azure_Inventory::TruckTuningStanceData::Run(tuningStanceHeight, tuningStanceCamber);
}
void PF_AzureTruck::TruckDataControl(const std::string& itemInstanceId) {
    PF::Azure_Inventory::TruckDataControlData::Run(itemInstanceId);
}

}  // namespace Jov
