/*
 * Plays the phone's sign-in from queued outcomes. Authenticate picks the outcome during the call,
 * while Answer posts the account change and the callback together to a later frame. ServerAuthCode
 * then signs for whichever account signedIn_ holds.
 */
#include "platform/signin/GoogleSignIn.h"

#include <chrono>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace platform::signin {

GoogleSignIn::GoogleSignIn(engine::Runtime& runtime) : runtime_(runtime) {}

void GoogleSignIn::Initialize(Configuration configuration) { configuration_ = std::move(configuration); }

void GoogleSignIn::Authenticate(std::function<void(bool)> callback) {
    ++authenticateCalls_;
    if (!IsInitialized()) {
        engine::Log::Warning("GoogleSignIn: Authenticate before Initialize");
        // This path leaves the outcome queue untouched, so a queued outcome waits for the first
        // Authenticate after Initialize.
        Answer(std::move(callback), false);
        return;
    }
    Outcome outcome = Outcome::Success;
    if (!outcomes_.empty()) {
        outcome = outcomes_.front();
        outcomes_.pop_front();
    }
    // The callback is dropped unanswered, and an earlier sign-in stays as it was.
    if (outcome == Outcome::Never) return;
    Answer(std::move(callback), outcome == Outcome::Success);
}

void GoogleSignIn::Answer(std::function<void(bool)> callback, bool success) {
    // The account is taken when the answer arrives, as the platform's sign-in completes then.
    runtime_.PostNextFrame([this, callback = std::move(callback), success] {
        // The state changes before the callback runs, so the callback can already read UserId or
        // ask for a code. A failure also clears the account signed in before.
        if (success)
            signedIn_ = account_;
        else
            signedIn_.reset();
        if (debugLog_) engine::Log::Info(success ? "GoogleSignIn: signed in" : "GoogleSignIn: sign-in failed");
        if (callback) callback(success);
    });
}

std::string GoogleSignIn::ServerAuthCode() {
    if (!signedIn_ || !GetConfiguration().requestServerAuthCode) return {};
    if (!signer_) {
        if (!warnedNoSigner_) engine::Log::Warning("GoogleSignIn: no code signer is set; no server auth code");
        // Never reset, so repeated calls without a signer log a single warning.
        warnedNoSigner_ = true;
        return {};
    }
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    ++codesIssued_;
    return signer_->Issue(signedIn_->id, signedIn_->email, static_cast<std::int64_t>(now));
}

}  // namespace platform::signin
