/*
 * Stores each privacy choice in the local preferences first and then tells the ad SDK, so both
 * setters follow the same order. RestoreToSdk repeats the kept choices to the SDK.
 */
#include "liveops/ConsentPreferences.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Runtime.h"
#include "platform/ads/AdMediation.h"

namespace Jov {

namespace {

platform::ads::AdMediation& Sdk() { return engine::Runtime::Current().System<platform::ads::AdMediation>(); }

// A choice about the player's data is written through at once: a game killed a moment later keeps it.
void Keep(const char* key, bool value) {
    engine::Prefs::SetInt(key, value ? 1 : 0);
    // A failed write is only logged: the setter still goes on to the SDK, so the choice reaches it
    // in this run.
    if (!engine::Prefs::Flush()) engine::Log::Error(std::string("ConsentPreferences: ") + key + " could not be written");
}

}  // namespace

bool ConsentPreferences::HasUserConsent() { return engine::Prefs::GetInt(kConsentKey, 1) != 0; }

void ConsentPreferences::SetUserConsent(bool consent) {
    Keep(kConsentKey, consent);
    Sdk().SetHasUserConsent(consent);
}

std::optional<bool> ConsentPreferences::AgeRestricted() {
    // The key's presence is tested first, because a stored 0 is the answer "not restricted", not a
    // missing answer.
    if (!engine::Prefs::Has(kAgeRestrictedKey)) return std::nullopt;
    return engine::Prefs::GetInt(kAgeRestrictedKey) != 0;
}

void ConsentPreferences::SetAgeRestricted(bool restricted) {
    Keep(kAgeRestrictedKey, restricted);
    Sdk().SetAgeRestrictedUser(restricted);
}

void ConsentPreferences::RestoreToSdk() {
    Sdk().SetHasUserConsent(HasUserConsent());
    // An unanswered age question is not passed on as either answer.
    if (const auto restricted = AgeRestricted()) Sdk().SetAgeRestrictedUser(*restricted);
}

}  // namespace Jov
