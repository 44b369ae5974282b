#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/signin/ServerAuthCodeSigner.h"

namespace engine {
class Runtime;
}

namespace platform::signin {

// The phone's account sign-in, as the game calls it. One per engine runtime:
// engine::Runtime::Current().System<GoogleSignIn>(). Answers arrive on the main thread in a later frame,
// never inside the call. Server auth codes are signed by the ServerAuthCodeSigner it is given, fresh on
// every request, and never logged.
class GoogleSignIn {
public:
    struct Configuration {
        std::vector<std::string> scopes{"profile"};
        bool requestServerAuthCode = true;
        bool forceRefresh = false;
    };

    // What the next Authenticate does: sign in, refuse, or never answer.
    enum class Outcome { Success, Failure, Never };

    struct Account {
        std::string id, name, email;
    };

    explicit GoogleSignIn(engine::Runtime& runtime);
    GoogleSignIn(const GoogleSignIn&) = delete;
    GoogleSignIn& operator=(const GoogleSignIn&) = delete;

    void Initialize(Configuration configuration);
    bool IsInitialized() const { return configuration_.has_value(); }
    // The configuration given to Initialize (the default one before that).
    Configuration GetConfiguration() const { return configuration_.value_or(Configuration{}); }
    void SetDebugLog(bool on) { debugLog_ = on; }
    bool DebugLog() const { return debugLog_; }
    void Activate() { activated_ = true; }
    bool IsActivated() const { return activated_; }

    // Answers `callback` in a later frame with the next queued outcome (success when none is queued). Before
    // Initialize it answers false, as the platform refuses an unconfigured client.
    void Authenticate(std::function<void(bool)> callback);
    // A freshly signed code while signed in with server auth codes requested and a signer set; "" otherwise.
    std::string ServerAuthCode();
    bool IsSignedIn() const { return signedIn_.has_value(); }
    std::string UserId() const { return signedIn_ ? signedIn_->id : std::string(); }
    std::string UserName() const { return signedIn_ ? signedIn_->name : std::string(); }
    void SignOut() { signedIn_.reset(); }

    void SetSigner(ServerAuthCodeSigner signer) { signer_.emplace(std::move(signer)); }

    // Test controls.
    void QueueOutcome(Outcome outcome) { outcomes_.push_back(outcome); }
    // The account the next successful Authenticate signs in as.
    void SetAccount(Account account) { account_ = std::move(account); }
    int AuthenticateCalls() const { return authenticateCalls_; }
    int CodesIssued() const { return codesIssued_; }

private:
    void Answer(std::function<void(bool)> callback, bool success);

    engine::Runtime& runtime_;
    std::optional<Configuration> configuration_;
    bool debugLog_ = false;
    bool activated_ = false;
    std::optional<ServerAuthCodeSigner> signer_;
    Account account_{"100000000000000000001", "Player", "player@example.com"};
    std::optional<Account> signedIn_;
    std::deque<Outcome> outcomes_;
    int authenticateCalls_ = 0;
    int codesIssued_ = 0;
    bool warnedNoSigner_ = false;
};

}  // namespace platform::signin
