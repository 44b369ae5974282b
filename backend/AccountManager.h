#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The phone's Google sign-in as the game uses it: configured once, then asked for a server auth code on each
// sign-in or link request. The code goes to the backend and never into a log.
class GoogleAccountModule {
public:
    void Init();
    // Sign-in from the login screen: a code signs the player in.
    void LoginGoogle();
    // Sign-in from the settings screen: a code links the Google account to the signed-in player.
    void SignInWithGoogleForLink();
    void SetGoogleEMail();

    std::string email;

private:
    void Authenticate(bool forLink);
};

// The account sign-ins on the device.
class AccountManager : public engine::Component {
public:
    static inline engine::Ref<AccountManager> Instance;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Init();
    bool IsInitialized() const { return _isInitialized; }

    void OnLoginWithApple() {}
    void OnLoginWithGoogle();
    void LoginWithAppleForLink() {}
    void LoginWithGoogleForLink();
    void OnLoggedIn();

    GoogleAccountModule accountGoogle;

private:
    bool _isInitialized = false;

    EventHooks _hooks;
};

}  // namespace Jov
