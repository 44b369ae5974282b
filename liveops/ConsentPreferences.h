#pragma once

#include <optional>

namespace Jov {

// The player's privacy choices as the device keeps them: the data-protection consent (given or withdrawn on
// the consent screen) and the age gate's result (restricted or not; the birth date itself is never kept).
// Both live in the local preferences, so they hold from one start to the next, and each is handed to the ad
// SDK as it is made and again as the SDK starts. Analytics asks `HasUserConsent` before every event.
class ConsentPreferences {
public:
    ConsentPreferences() = delete;

    static constexpr const char* kConsentKey = "gdpr_consent";
    static constexpr const char* kAgeRestrictedKey = "age_restricted";

    // A player who never withdrew it has given it: the privacy notice comes before anything is sent.
    static bool HasUserConsent();
    static void SetUserConsent(bool consent);

    // None until the age question has been answered on this device.
    static std::optional<bool> AgeRestricted();
    static void SetAgeRestricted(bool restricted);

    // The kept choices to the ad SDK, before it starts: consent always, the age result once there is one.
    static void RestoreToSdk();
};

}  // namespace Jov
