/*
 * Writes the parts of an answer that several cloud-function wrappers share into the inventory
 * cache held by PlayFabManager, or reports a call that was never sent. The cache steps do nothing
 * while no manager exists. ApplyGrantedTruck puts the truck in the list first and then passes its
 * data on to ApplyTruckData.
 */
#include "backend/PF_AzureAnswerSteps.h"

#include <algorithm>
#include <memory>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "engine/Log.h"
#include "models/functions/AzureFunctionError.h"
#include "models/functions/AzureResponse.h"
#include "models/functions/TruckDataResponse.h"
#include "models/inventory/InventoryTruck.h"

namespace Jov::PF::AnswerSteps {

namespace M = MAVO3::Server::Domain::Models;

namespace {

PlayFabManager* Manager() { return PlayFabManager::Instance ? &*PlayFabManager::Instance : nullptr; }

}  // namespace

void ApplyBalances(const M::AzureResponse& response) {
    PlayFabManager* pm = Manager();
    if (pm && response.inventoryVirtualCurrency) pm->pfInventory.MapVirtualCurrency(*response.inventoryVirtualCurrency);
}

void ApplyTruckData(const M::TruckDataResponse& response) {
    if (PlayFabManager* pm = Manager()) pm->pfInventory.InventoryTruckDataResponse(response);
}

bool ApplyGrantedTruck(const M::Text& truckName, const M::Text& truckItemId, const M::Shared<M::TruckDataResponse>& truckData) {
    PlayFabManager* pm = Manager();
    // False means nothing was written: there is no manager, or the item id is unset or empty.
    if (!pm || truckItemId.value_or("").empty()) return false;
    auto truck = std::make_shared<M::InventoryTruck>();
    truck->ItemId = truckItemId;
    truck->TruckName = truckName;
    if (truckData) {
        truck->ItemInstanceId = truckData->ItemInstanceId;
        truck->inventoryTruckData = truckData->inventoryTruckData;
    }
    auto& trucks = pm->pfInventory.truckList;
    // Null slots are skipped. The match is on the instance id, so two trucks with the same ItemId
    // but different instance ids stay separate records.
    const auto held = std::find_if(trucks.begin(), trucks.end(), [&](const auto& owned) {
        return owned && owned->ItemInstanceId == truck->ItemInstanceId;
    });
    // In place, so a part that kept hold of the record (the selected truck's screen) sees the new state.
    if (held != trucks.end())
        **held = *truck;
    else
        trucks.push_back(truck);
    // Runs once the truck is in the list, because this step updates a truck that is already owned.
    if (truckData) ApplyTruckData(*truckData);
    return true;
}

void RefuseLocally(const std::string& functionName, const std::string& why) {
    engine::Log::Warning(functionName + ": " + why);
    // The waiting state ends before the error goes out, so error listeners run with it already
    // closed.
    Events::PlayFab::WaitingProcessClose.Call(false);
    M::AzureFunctionError error;
    error.ErrorType = M::AzureFunctionErrorType::NULL_ERROR;
    error.Message = why;
    Events::PlayFab::OnPlayFabFunctionContextError.Call(error);
}

}  // namespace Jov::PF::AnswerSteps
