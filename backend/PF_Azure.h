#pragma once

#include <functional>
#include <string>
#include <utility>

#include "backend/PF_AzureAccount.h"
#include "backend/PF_AzureEconomy.h"
#include "backend/PF_AzureFriends.h"
#include "backend/PF_AzureGamePlay.h"
#include "backend/PF_AzureMultiplayer.h"
#include "backend/PF_AzureProfile.h"
#include "backend/PF_AzureSignalR.h"
#include "backend/PF_AzureTruck.h"
#include "backend/PF_Part.h"
#include "core/events/groups/PlayFab.h"
#include "engine/Log.h"
#include "models/functions/AzureFunctionError.h"
#include "models/functions/FunctionReply.h"
#include "models/json/ModelJson.h"
#include "platform/backend/sdk/PlayFabApi.h"

namespace Jov {

// The call-and-reply frame every cloud-function wrapper follows: one execute call for the signed-in player,
// then exactly one of three outcomes — the payload applied, a function failure reported, or the SDK's error.
namespace PF::Frame {

struct Call {
    std::string functionName;
    // The reply envelope's name in the log ("" for the wrappers that keep it out of the log).
    std::string envelopeName;
};

platform::backend::ExecuteFunctionRequest MakeRequest(const std::string& functionName, const std::string& parameterJson);

// The function ran and failed: the overlay closes and the execution error is reported.
void RaiseExecutionError(const platform::backend::FunctionExecutionError& error);
void RaiseContextError(const MAVO3::Server::Domain::Models::AzureFunctionError& error);
void RaiseServiceError(const platform::backend::PlayFabError& error);

// Runs the function with its parameter already written as JSON ("" sends none) and applies a successful
// envelope's payload with `apply`. A reply that is not an envelope counts as a failed function: the overlay
// closes and the context error is raised with the kind unknown; `afterContextError` then runs, for a caller
// that must answer its own caller either way. No handler lets an error escape into the SDK's delivery.
template <class Response>
void ExecuteWritten(const Call& call, const std::string& parameterJson, std::function<void(const Response&)> apply,
                    std::function<void()> afterContextError = {}) {
    namespace M = MAVO3::Server::Domain::Models;
    auto execute = MakeRequest(call.functionName, parameterJson);
    platform::backend::PlayFabCloudScriptAPI::ExecuteFunction(
        execute,
        [call, apply = std::move(apply), afterContextError = std::move(afterContextError)](
            const platform::backend::ExecuteFunctionResult& result) {
            if (result.ExecutionError) {
                RaiseExecutionError(*result.ExecutionError);
                return;
            }
            auto reply = M::FunctionReply<Response>::Read(result.Result.dump());
            if (!call.envelopeName.empty())
                engine::Log::Info("functionResponseContext: FunctionResponseContext<" + call.envelopeName + ">");
            if (!reply.Ok()) {
                if (!reply.FromFunction()) {
                    engine::Log::Warning(call.functionName + ": " + reply.Error()->Message.value_or(""));
                    Events::PlayFab::WaitingProcessClose.Call(false);
                }
                RaiseContextError(*reply.Error());
                if (afterContextError) afterContextError();
                return;
            }
            if (apply) apply(*reply.Argument());
        },
        [](const platform::backend::PlayFabError& error) { RaiseServiceError(error); });
}

// Runs `functionName` with the request record as its parameter.
template <class Request, class Response>
void Execute(const Call& call, const Request& request, std::function<void(const Response&)> apply,
             std::function<void()> afterContextError = {}) {
    ExecuteWritten<Response>(call, MAVO3::Server::Domain::Models::ModelJson::Write(request), std::move(apply),
                             std::move(afterContextError));
}

}  // namespace PF::Frame

// Cloud functions of the sign-in.
namespace PF::Azure_Authentication {

// "OnLoginFunction", run after every sign-in: brings the daily-login state.
class OnLoginData {
public:
    static constexpr const char* kFunctionName = "OnLoginFunction";
    static void Run();
};

}  // namespace PF::Azure_Authentication

// The cloud-function part: one operation per function, grouped by family. It keeps no backend data; answers
// are written into the other parts.
class PF_Azure : public PF_AzureEconomy,
                 public PF_AzureProfile,
                 public PF_AzureAccount,
                 public PF_AzureTruck,
                 public PF_AzureGamePlay,
                 public PF_AzureMultiplayer,
                 public PF_AzureFriends,
                 public PF_AzureSignalR {
public:
    void Init(PlayFabManager* pm) {
        playFabManager = pm;
        isInitialized = true;
    }
    bool IsInitialized() const { return isInitialized; }

    void OnLogin();
    // Calls no function: the mission records live in the profile part already.
    void ProfileMissionData();

    PlayFabManager* playFabManager = nullptr;
    bool isInitialized = false;
};

}  // namespace Jov
