/*
 * Signs the player in with Google on the device and passes the outcome on as events. Requests
 * arrive as UI events, hooked only while the component is enabled, and both sign-in and linking
 * run through one Authenticate, which differs only in the event that carries the auth code. After
 * the PlayFab login the e-mail is published too, if one is set.
 */
#include "backend/AccountManager.h"

#include "core/events/groups/Account.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIInitialize.h"
#include "core/managers/GameManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/signin/GoogleSignIn.h"

namespace Jov {

namespace {

platform::signin::GoogleSignIn& Google() { return engine::Runtime::Current().System<platform::signin::GoogleSignIn>(); }

}  // namespace

void GoogleAccountModule::Init() {
    platform::signin::GoogleSignIn::Configuration configuration;
    configuration.scopes = {"profile"};
    configuration.requestServerAuthCode = true;
    configuration.forceRefresh = false;
    auto& google = Google();
    google.Initialize(configuration);
    google.SetDebugLog(true);
    google.Activate();
}

void GoogleAccountModule::LoginGoogle() { Authenticate(false); }

void GoogleAccountModule::SignInWithGoogleForLink() { Authenticate(true); }

// Announces the wait first, then starts the sign-in. The outcome comes through the callback, not
// as a return value.
void GoogleAccountModule::Authenticate(bool forLink) {
    Events::Account::WaitingProcess.Call(true);
    // forLink is captured by value, so the callback does not depend on this call still being
    // active.
    Google().Authenticate([forLink](bool success) {
        if (!success) {
            engine::Log::Info("Login Unsuccessful");
            Events::Account::GoogleLoginFailed.Call();
            return;
        }
        const std::string code = Google().ServerAuthCode();
        engine::Log::Info("Server Auth Code: ");
        if (GameManager::Instance) GameManager::Instance->MaintenanceCheck();
        if (forLink)
            Events::Account::GoogleLink.Call(code);
        else
            Events::Account::GoogleLoggedIn.Call(code);
    });
}

// With no e-mail set, no event goes out, so listeners never get an empty one.
void GoogleAccountModule::SetGoogleEMail() {
    if (!email.empty()) Events::Account::GoogleEMail.Call(email);
}

void AccountManager::OnCreated() {
    engine::Log::Info("AccountManager");
    Instance = this;
    // Authenticate relies on the configuration and activation done here.
    accountGoogle.Init();
}

void AccountManager::OnEnabled() {
    _hooks.Add(Events::UIInitialize::LoginWithApple, {this, &AccountManager::OnLoginWithApple});
    _hooks.Add(Events::UIInitialize::LoginWithGoogle, {this, &AccountManager::OnLoginWithGoogle});
    _hooks.Add(Events::UIInitialize::LoginWithAppleForLink, {this, &AccountManager::LoginWithAppleForLink});
    _hooks.Add(Events::UIInitialize::LoginWithGoogleForLink, {this, &AccountManager::LoginWithGoogleForLink});
    _hooks.Add(Events::PlayFab::OnLoggedIn, {this, &AccountManager::OnLoggedIn});
}

// The hooks are bound to this object, so they are removed to keep events from reaching it while
// disabled.
void AccountManager::OnDisabled() {
    _hooks.RemoveAll();
}

void AccountManager::Init() {
    engine::Log::Info("[AccountManager] - Init");
    _isInitialized = true;
}

void AccountManager::OnLoginWithGoogle() {
    engine::Log::Info("[AccountManager] - OnLoginWithGoogle");
    accountGoogle.LoginGoogle();
}

void AccountManager::LoginWithGoogleForLink() { accountGoogle.SignInWithGoogleForLink(); }

void AccountManager::OnLoggedIn() {
    engine::Log::Info("[AccountManager] - OnLoggedIn");
    accountGoogle.SetGoogleEMail();
}

}  // namespace Jov
