#include "backend/PF_AzureAccount.h"

#include "backend/PF_Azure.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "models/functions/DeleteAccountDataRequest.h"
#include "models/functions/DeleteAccountDataResponse.h"
#include "platform/credentials/CredentialStore.h"

namespace Jov {

namespace PF::Azure_Settings {

namespace {

// The account is gone on the backend: nothing that signs in to it may stay on the device, and the session it
// ended is dropped, so no later call goes out with it.
void SignOutDeletedAccount() {
    auto& credentials = engine::Runtime::Current().System<platform::credentials::CredentialStore>();
    for (const char* key : {PF_Authentication::kFacebookTokenKey, PF_Authentication::kGoogleTokenKey, PF_Authentication::kGuestTokenKey})
        if (!credentials.Delete(key)) engine::Log::Error(std::string("DeleteAccount: the credential \"") + key + "\" could not be removed");
    engine::Prefs::Remove(PF_Authentication::kAutoLoginTypeKey);
    if (!engine::Prefs::Flush()) engine::Log::Error("DeleteAccount: the preferences could not be written");
    platform::backend::PlayFabSdk::Current().ForgetAuthentication();
    if (PlayFabManager::Instance) PlayFabManager::Instance->pfAuthentication.AuthenticationContext = {};
}

}  // namespace

void DeleteAccountData::Run() {
    namespace M = MAVO3::Server::Domain::Models;
    M::DeleteAccountDataRequest request;
    // The function checks the ticket against the calling session, so only the signed-in player's own
    // account can be deleted.
    if (PlayFabManager::Instance)
        request.ClientSessionTicket = PlayFabManager::Instance->pfAuthentication.AuthenticationContext.ClientSessionTicket;
    Frame::Execute<M::DeleteAccountDataRequest, M::DeleteAccountDataResponse>(
        {kFunctionName, "DeleteAccountDataResponse"}, request, [](const M::DeleteAccountDataResponse&) {
            SignOutDeletedAccount();
            Events::PlayFab::OnDeleteAccount.Call();
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

}  // namespace PF::Azure_Settings

void PF_AzureAccount::DeleteAccount() { PF::Azure_Settings::DeleteAccountData::Run(); }

}  // namespace Jov
