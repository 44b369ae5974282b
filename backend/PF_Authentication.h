#pragma once

#include <string>

#include "backend/PF_Part.h"
#include "platform/backend/sdk/AuthenticationContext.h"

namespace platform::backend {
struct LoginResult;
struct UserAccountInfo;
struct PlayerProfileModel;
}  // namespace platform::backend

namespace Jov {

// The login kind kept on the device for the next automatic sign-in.
enum class AutoLoginType : int { Facebook = 0, Apple = 1, Google = 2, Guest = 3 };

enum class EmailVerificationType : int { None = 0, Unverified = 1, Pending = 2, Confirmed = 3 };

struct ConnectedAccounts {
    std::string FacebookAccountId;
    std::string GoogleAccountId;
    std::string AppleAccountId;
};

struct EmailData {
    std::string Name;
    std::string EmailAddress;
    Jov::EmailVerificationType EmailVerificationType = Jov::EmailVerificationType::None;
};

// Signs the player in and keeps the account's identity. Ready once a sign-in succeeded and the entity
// profile that follows it was read.
class PF_Authentication : public PF_Part {
public:
    // Preference and credential keys.
    static constexpr const char* kAutoLoginTypeKey = "AutoLoginType";
    static constexpr const char* kFacebookTokenKey = "FacebookAccessToken";
    static constexpr const char* kGoogleTokenKey = "GoogleToken";
    static constexpr const char* kGuestTokenKey = "GuestToken";

    void Init(PlayFabManager* pm);

    void AutoLogin();
    void LoginWithGuest();
    void LoginWithAndroidDeviceID();
    void LoginWithGoogle(const std::string& serverAuthCode);
    void LoginWithFacebook(const std::string& accessToken);
    // The login kind and the code are kept only once the link has succeeded: a refused link must not move the
    // next start to a Google account that does not hold this player's progress.
    void LinkGoogleAccount(const std::string& serverAuthCode);

    void SetDisplayName();
    void SetProfileLanguage();
    void AddOrUpdateContactEmail(const std::string& email);

    void GetProfile();
    void SetConnectedAccounts(const platform::backend::UserAccountInfo* info);
    void SetContactEmailAddresses(const platform::backend::PlayerProfileModel* profile);
    void OnLoggedIn(const platform::backend::LoginResult& result);

    std::string PlayFabId;
    std::string DisplayName;
    std::string Language;
    int VersionNumber = 0;
    ConnectedAccounts connectedAccounts;
    EmailData emailData;
    platform::backend::PlayFabAuthenticationContext AuthenticationContext;

private:
    // The sign-in succeeded: keep the login kind and its credential, then the common steps.
    void SignedIn(AutoLoginType kind, const char* credentialKey, const std::string& credential,
                  const platform::backend::LoginResult& result);
    void AuthenticateGoogleForAutoLogin();
};

const char* ToString(AutoLoginType kind);

}  // namespace Jov
