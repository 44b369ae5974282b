#pragma once

#include <string>

#include "models/Nullable.h"
#include "models/json/ModelJson.h"

namespace MAVO3::Server::Domain::Models {
struct AzureResponse;
struct TruckDataResponse;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov::PF::AnswerSteps {

// The answer steps several cloud-function wrappers share. Each writes into the backend client's caches and
// raises nothing: the wrapper raises its own events, in its own order.

// Balances carried by an answer replace the cached ones. An answer without a balance table leaves them: it
// says nothing about them, and zeroing them would show the player wrong amounts.
void ApplyBalances(const MAVO3::Server::Domain::Models::AzureResponse& response);

// The owned truck the answer names takes its data, and each part record the answer carries replaces the
// cached copy of that part (or joins the list when it is new).
void ApplyTruckData(const MAVO3::Server::Domain::Models::TruckDataResponse& response);

// A truck a prize or a repair names joins the owned trucks, then takes its data and parts. A truck already
// held under the same instance id is updated in place rather than listed twice. Nothing happens without a
// catalogue id. Returns whether a truck was applied.
bool ApplyGrantedTruck(const MAVO3::Server::Domain::Models::Text& truckName,
                       const MAVO3::Server::Domain::Models::Text& truckItemId,
                       const MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::TruckDataResponse>& truckData);

// The same for any prize record {truckName, truckItemId, truckDataResponse}.
template <class Prize>
bool ApplyGrantedTruck(const Prize& prize) {
    return ApplyGrantedTruck(prize.truckName, prize.truckItemId, prize.truckDataResponse);
}

// A successful reply envelope as the function sent it, for the answer's log line.
template <class Response>
std::string EnvelopeText(const Response& response) {
    return "{\"FunctionArgument\":" + MAVO3::Server::Domain::Models::ModelJson::Write(response) + ",\"Error\":null}";
}

// A call that cannot be made is reported like a refused one, so the screen that asked is not left waiting.
void RefuseLocally(const std::string& functionName, const std::string& why);

}  // namespace Jov::PF::AnswerSteps
