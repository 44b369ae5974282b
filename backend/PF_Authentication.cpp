/*
 * Signs the player in to PlayFab as a guest, with Google or with Facebook, and keeps the identity
 * that comes back. At start-up the stored login kind picks the route. A successful sign-in passes
 * through SignedIn, which saves the kind and credential, and then OnLoggedIn, which fills the
 * identity fields and requests the entity profile. Only that profile's answer marks the part
 * ready. The answers arrive in callbacks that write to this object, so it must outlive its pending
 * requests.
 */
#include "backend/PF_Authentication.h"

#include "backend/PlayFabManager.h"
#include "backend/PF_Azure.h"
#include "core/events/groups/Account.h"
#include "core/events/groups/PlayFab.h"
#include "core/managers/GameManager.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "models/profile/ProfileState.h"
#include "platform/backend/sdk/PlayFabApi.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/signin/GoogleSignIn.h"

namespace Jov {

using namespace platform::backend;
using MAVO3::Server::Domain::Models::ProfileState;

namespace {

// Does nothing while no GameManager exists, so signing in does not depend on one.
void ArmWatchdog() {
    if (GameManager::Instance) GameManager::Instance->MaintenanceCheck();
}

// A failed write is only logged, and the sign-in goes on. The log line names the key and leaves
// the value out.
void StoreCredential(const char* key, const std::string& value) {
    auto& store = engine::Runtime::Current().System<platform::credentials::CredentialStore>();
    if (!store.Set(key, value)) engine::Log::Warning(std::string("the credential store did not keep ") + key);
}

// Each flag asks for a part of the login answer that OnLoggedIn reads: the account info gives the
// display name and linked account ids, the player profile gives the contact emails. Without
// ShowContactEmailAddresses the profile would arrive without them.
PlayerCombinedInfoRequest LoginInfo() {
    PlayerCombinedInfoRequest info;
    info.GetPlayerProfile = true;
    info.GetUserAccountInfo = true;
    info.ShowContactEmailAddresses = true;
    return info;
}

// The sign-in answer for the log: the session ticket and the entity token stay out of it.
std::string LoggableLogin(const LoginResult& result) {
    Json json = result;
    auto context = json.find("AuthenticationContext");
    // The context can be missing or null in the JSON, and erasing by key works only on an object.
    // The erasures touch this JSON copy, so the caller's result keeps its tickets.
    if (context != json.end() && context->is_object()) {
        context->erase("ClientSessionTicket");
        context->erase("EntityToken");
    }
    return json.dump();
}

}  // namespace

const char* ToString(AutoLoginType kind) {
    switch (kind) {
        case AutoLoginType::Facebook: return "Facebook";
        case AutoLoginType::Apple: return "Apple";
        case AutoLoginType::Google: return "Google";
        case AutoLoginType::Guest: return "Guest";
    }
    // Reached by a value cast from a number outside the enum, such as 7.
    return "Unknown";
}

// The owner is stored before the sign-in starts, because OnLoggedIn reaches the profile part
// through it.
void PF_Authentication::Init(PlayFabManager* pm) {
    playFabManager = pm;
    AutoLogin();
}

void PF_Authentication::AutoLogin() {
    engine::Log::Info("AutoLogin: ");
    // No kind is stored until a sign-in or a Google link has succeeded. The waiting overlay is
    // closed and initialization is announced with no profile state, without any request being
    // sent.
    if (!engine::Prefs::Has(kAutoLoginTypeKey)) {
        Events::PlayFab::WaitingProcessClose.Call(false);
        Events::PlayFab::OnInitialized.Call(ProfileState::None);
        return;
    }
    ArmWatchdog();
    // The raw number is kept beside the enum for the range check below. A stored 7 converts
    // without error, matches no case, and is then caught because it is above Guest, which is 3.
    const int stored = engine::Prefs::GetInt(kAutoLoginTypeKey);
    const auto kind = static_cast<AutoLoginType>(stored);
    switch (kind) {
        case AutoLoginType::Guest: LoginWithAndroidDeviceID(); break;
        // Google is asked for a new server auth code at each start, since such a code can be
        // exchanged only once. Facebook, in contrast, reuses its stored token.
        case AutoLoginType::Google: AuthenticateGoogleForAutoLogin(); break;
        case AutoLoginType::Facebook: {
            const auto token = engine::Runtime::Current().System<platform::credentials::CredentialStore>().Get(kFacebookTokenKey);
            LoginWithFacebook(token.value_or(""));
            break;
        }
        case AutoLoginType::Apple: break;  // never stored by this game: no sign-in
    }
    if (stored < static_cast<int>(AutoLoginType::Facebook) || stored > static_cast<int>(AutoLoginType::Guest)) {
        // A damaged or foreign preference: nothing signs in and the start-up waits for the watchdog, so say why.
        engine::Log::Warning("AutoLogin: unknown login kind " + std::to_string(stored) + ", no sign-in");
        return;
    }
    engine::Log::Info(std::string("AutoLogin: ") + ToString(kind));
}

// Signs in with Google first and with the backend only after that succeeded. On failure the stored
// login kind stays, so the next start tries Google again.
void PF_Authentication::AuthenticateGoogleForAutoLogin() {
    auto& google = engine::Runtime::Current().System<platform::signin::GoogleSignIn>();
    google.Authenticate([this, &google](bool success) {
        if (!success) {
            engine::Log::Info("Login Unsuccessful");
            Events::Account::GoogleLoginFailed.Call();
            return;
        }
        const std::string code = google.ServerAuthCode();
        engine::Log::Info("Server Auth Code: ");
        // AutoLogin made this call before Google was asked; it is repeated here just before the
        // backend login is sent.
        ArmWatchdog();
        LoginWithGoogle(code);
    });
}

void PF_Authentication::LoginWithGuest() { LoginWithAndroidDeviceID(); }

void PF_Authentication::LoginWithAndroidDeviceID() {
    engine::Log::Info("LoginWithAndroidDeviceID: ");
    LoginWithAndroidDeviceIDRequest request;
    request.AndroidDeviceId = engine::App::DeviceUniqueId();
    // A device the backend does not know yet gets a new account instead of an error, so a first
    // login and a returning one take the same path.
    request.CreateAccount = true;
    request.Info = LoginInfo();
    // The callback holds its own copy of the id, because the request is a local that is gone once
    // this method returns.
    const std::string deviceId = request.AndroidDeviceId;
    PlayFabClientAPI::LoginWithAndroidDeviceID(
        request, [this, deviceId](const LoginResult& result) { SignedIn(AutoLoginType::Guest, kGuestTokenKey, deviceId, result); },
        PF::Frame::RaiseServiceError);
}

void PF_Authentication::LoginWithGoogle(const std::string& serverAuthCode) {
    LoginWithGoogleAccountRequest request;
    request.ServerAuthCode = serverAuthCode;
    request.CreateAccount = true;
    request.Info = LoginInfo();
    PlayFabClientAPI::LoginWithGoogleAccount(
        request,
        [this, serverAuthCode](const LoginResult& result) { SignedIn(AutoLoginType::Google, kGoogleTokenKey, serverAuthCode, result); },
        PF::Frame::RaiseServiceError);
}

void PF_Authentication::LoginWithFacebook(const std::string& accessToken) {
    LoginWithFacebookRequest request;
    request.AccessToken = accessToken;
    request.CreateAccount = true;
    request.Info = LoginInfo();
    PlayFabClientAPI::LoginWithFacebook(
        request,
        [this, accessToken](const LoginResult& result) { SignedIn(AutoLoginType::Facebook, kFacebookTokenKey, accessToken, result); },
        PF::Frame::RaiseServiceError);
}

// Runs only on success, so a refused login leaves the kind and credential of the last good one in
// place. Both are saved before OnLoggedIn starts further calls and raises events.
void PF_Authentication::SignedIn(AutoLoginType kind, const char* credentialKey, const std::string& credential,
                                 const LoginResult& result) {
    engine::Prefs::SetInt(kAutoLoginTypeKey, static_cast<int>(kind));
    engine::Prefs::FlushIfChanged();
    StoreCredential(credentialKey, credential);
    OnLoggedIn(result);
}

void PF_Authentication::LinkGoogleAccount(const std::string& serverAuthCode) {
    LinkGoogleAccountRequest request;
    request.ServerAuthCode = serverAuthCode;
    // If the Google account is already linked to another player, the backend moves the link to
    // this one instead of refusing.
    request.ForceLink = true;
    PlayFabClientAPI::LinkGoogleAccount(
        request,
        [serverAuthCode](const LinkGoogleAccountResult&) {
            engine::Prefs::SetInt(kAutoLoginTypeKey, static_cast<int>(AutoLoginType::Google));
            engine::Prefs::FlushIfChanged();
            StoreCredential(kGoogleTokenKey, serverAuthCode);
            engine::Log::Info("Google account linked successfully!");
            Events::Account::OnGoogleLink.Call();
            Events::PlayFab::WaitingProcessClose.Call(true);
        },
        [](const PlayFabError& error) {
            engine::Log::Error("Failed to link Google account: " + error.ErrorMessage);
            PF::Frame::RaiseServiceError(error);
        });
}

// Sends the DisplayName field, so the caller sets it first. The answer then overwrites it with the
// name as the backend stored it.
void PF_Authentication::SetDisplayName() {
    UpdateUserTitleDisplayNameRequest request;
    request.DisplayName = DisplayName;
    PlayFabClientAPI::UpdateUserTitleDisplayName(
        request, [this](const UpdateUserTitleDisplayNameResult& result) { DisplayName = result.DisplayName; }, PF::Frame::RaiseServiceError);
}

// Sends the Language field, which the caller sets beforehand; GetProfile later replaces it with
// the backend's value.
void PF_Authentication::SetProfileLanguage() {
    SetProfileLanguageRequest request;
    request.Language = Language;
    PlayFabProfilesAPI::SetProfileLanguage(
        request,
        [](const SetProfileLanguageResponse& result) { engine::Log::Info("SetProfileLanguage " + Json(result).dump()); },
        PF::Frame::RaiseServiceError);
}

void PF_Authentication::AddOrUpdateContactEmail(const std::string& email) {
    AddOrUpdateContactEmailRequest request;
    request.EmailAddress = email;
    PlayFabClientAPI::AddOrUpdateContactEmail(
        request,
        [](const AddOrUpdateContactEmailResult& result) {
            engine::Log::Info("AddOrUpdateContactEmail: " + Json(result).dump());
        },
        PF::Frame::RaiseServiceError);
}

void PF_Authentication::OnLoggedIn(const LoginResult& result) {
    engine::Log::Info("OnLoggedIn: " + LoggableLogin(result));
    PF::Azure_Authentication::OnLoginData::Run();
    // Its handlers still see the identity of the previous sign-in.
    Events::PlayFab::OnLoggedIn.Call();

    PlayFabId = result.PlayFabId;
    DisplayName = result.AccountInfo ? result.AccountInfo->TitleDisplayName : std::string();
    AuthenticationContext = result.AuthenticationContext;
    // The setters get pointers into the result and copy what they need, so none outlives this
    // call. Null stands for a part the answer lacks.
    SetConnectedAccounts(result.AccountInfo ? &*result.AccountInfo : nullptr);
    SetContactEmailAddresses(result.PlayerProfile ? &*result.PlayerProfile : nullptr);
    GetProfile();
    // An account without a display name still has to be created as a profile, so that state is
    // entered. This does not wait for the answer to GetProfile.
    if (DisplayName.empty() && playFabManager) playFabManager->pfProfile.ProfileStateChange(ProfileState::Create);
}

// Null clears all three ids, so none from an earlier sign-in remains.
void PF_Authentication::SetConnectedAccounts(const UserAccountInfo* info) {
    connectedAccounts.FacebookAccountId = info ? info->FacebookAccountId : std::string();
    connectedAccounts.GoogleAccountId = info ? info->GoogleAccountId : std::string();
    connectedAccounts.AppleAccountId = info ? info->AppleAccountId : std::string();
}

void PF_Authentication::SetContactEmailAddresses(const PlayerProfileModel* profile) {
    if (!profile || !profile->ContactEmails) return;
    for (const ContactEmailInfoModel& contact : *profile->ContactEmails) {
        // Only the contact named "Primary" counts, and the return below ends the search at the
        // first one.
        if (contact.Name != "Primary") continue;
        emailData.Name = contact.Name;
        emailData.EmailAddress = contact.EmailAddress;
        if (contact.VerificationStatus) {
            // The SDK's status is mapped by name, so the two enums need not share their numbers.
            switch (*contact.VerificationStatus) {
                case EmailVerificationStatus::Unverified: emailData.EmailVerificationType = Jov::EmailVerificationType::Unverified; break;
                case EmailVerificationStatus::Pending: emailData.EmailVerificationType = Jov::EmailVerificationType::Pending; break;
                case EmailVerificationStatus::Confirmed: emailData.EmailVerificationType = Jov::EmailVerificationType::Confirmed; break;
            }
        }
        return;
    }
}

// The request names no entity, which the backend takes as the signed-in one, so a login must come
// first. A failed read goes to the common error event and does not set the ready flag.
void PF_Authentication::GetProfile() {
    PlayFabProfilesAPI::GetProfile(
        GetEntityProfileRequest{},
        [this](const GetEntityProfileResponse& result) {
            engine::Log::Info("result: " + Json(result).dump());
            Language = result.Language;
            VersionNumber = result.VersionNumber;
            _isInitialized = true;
        },
        PF::Frame::RaiseServiceError);
}

}  // namespace Jov
