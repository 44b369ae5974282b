/*
 * Forwards the test screen's two actions to the PlayFabManager instance; without one, both do
 * nothing.
 */
#include "backend/SignalR_Test.h"

#include "backend/PlayFabManager.h"

namespace Jov {

void SignalR_Test::NewStartTest() {
    if (PlayFabManager::Instance) PlayFabManager::Instance->pfSignalR.NewStart().Forget();
}

void SignalR_Test::SignalRConnectionTest() {
    if (PlayFabManager::Instance) PlayFabManager::Instance->pfAzure.SignalRConnection();
}

}  // namespace Jov
