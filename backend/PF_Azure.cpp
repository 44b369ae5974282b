/*
 * Builds cloud-function requests, turns their failures into game events, and runs the function
 * that follows each sign-in. The Raise functions are the failure ends of the call frame in the
 * header, one for each kind of error. The payload of the sign-in function goes into the profile
 * part.
 */
#include "backend/PF_Azure.h"

#include "backend/PlayFabManager.h"
#include "models/functions/OnLoginDataRequest.h"
#include "models/functions/OnLoginDataResponse.h"
#include "models/profile/ProfileDailyLogin.h"

namespace Jov {

namespace PF::Frame {

platform::backend::ExecuteFunctionRequest MakeRequest(const std::string& functionName, const std::string& parameterJson) {
    platform::backend::ExecuteFunctionRequest request;
    request.FunctionName = functionName;
    // Parsing is told not to throw. Text that is not JSON, the empty string included, comes back
    // discarded and is sent as null.
    request.Parameter = platform::backend::Json::parse(parameterJson, nullptr, false);
    if (request.Parameter.is_discarded()) request.Parameter = nullptr;
    request.RecordPlayerEvent = true;
    return request;
}

void RaiseExecutionError(const platform::backend::FunctionExecutionError& error) {
    Events::PlayFab::WaitingProcessClose.Call(false);
    platform::backend::FunctionExecutionError copy = error;
    Events::PlayFab::OnPlayFabFunctionError.Call(copy);
}

// Leaves the overlay alone; the frame closes it beforehand when the reply was no envelope.
void RaiseContextError(const MAVO3::Server::Domain::Models::AzureFunctionError& error) {
    MAVO3::Server::Domain::Models::AzureFunctionError copy = error;
    Events::PlayFab::OnPlayFabFunctionContextError.Call(copy);
}

void RaiseServiceError(const platform::backend::PlayFabError& error) {
    platform::backend::PlayFabError copy = error;
    Events::PlayFab::OnPlayFabError.Call(copy);
}

}  // namespace PF::Frame

namespace PF::Azure_Authentication {

void OnLoginData::Run() {
    namespace M = MAVO3::Server::Domain::Models;
    Events::PlayFab::WaitingProcessClose.Call(true);
    Frame::Execute<M::OnLoginDataRequest, M::OnLoginDataResponse>(
        {kFunctionName, "OnLoginDataResponse"}, M::OnLoginDataRequest{}, [](const M::OnLoginDataResponse& response) {
            // The answer arrives later, so the manager is looked up again and may be gone by then.
            if (PlayFabManager::Instance) PlayFabManager::Instance->pfProfile.profileDailyLogin = response.ProfileDailyLogin;
        });
}

}  // namespace PF::Azure_Authentication

void PF_Azure::OnLogin() { PF::Azure_Authentication::OnLoginData::Run(); }

void PF_Azure::ProfileMissionData() { Events::PlayFab::OnProfileMissionChanged.Call(); }

}  // namespace Jov
