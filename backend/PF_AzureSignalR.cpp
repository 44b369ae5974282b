/*
 * Asks the server for the realtime hub's address and token, starts the connection through
 * pfSignalR and announces both values. The overlay spans the server call, not the connecting.
 */
#include "backend/PF_AzureSignalR.h"

#include "backend/PF_Azure.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "engine/Log.h"
#include "models/functions/SignalRConnectionRequest.h"
#include "models/functions/SignalRConnectionResponse.h"

namespace Jov::PF::Azure_SignalR {

namespace M = MAVO3::Server::Domain::Models;

void SignalRConnectionData::Run() {
    Events::PlayFab::WaitingProcessClose.Call(true);
    Frame::Execute<M::SignalRConnectionRequest, M::SignalRConnectionResponse>(
        {kFunctionName, ""}, M::SignalRConnectionRequest{}, [](const M::SignalRConnectionResponse& response) {
            engine::Log::Info("SignalRConnectionData: ");
            // A missing address or token becomes an empty string and is still passed on.
            const std::string url = response.Url.value_or("");
            const std::string accessToken = response.AccessToken.value_or("");
            // The connection is started but not awaited, so OnSignalRConnection means that the
            // details have arrived, not that the hub is connected.
            if (PlayFabManager::Instance) PlayFabManager::Instance->pfSignalR.Connect(url, accessToken).Forget();
            Events::PlayFab::OnSignalRConnection.Call(url, accessToken);
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

}  // namespace Jov::PF::Azure_SignalR

namespace Jov {

void PF_AzureSignalR::SignalRConnection() { PF::Azure_SignalR::SignalRConnectionData::Run(); }

}  // namespace Jov
