#pragma once

#include <string>
#include <vector>

#include "models/Nullable.h"
#include "models/content/SocialMediaType.h"
#include "models/economy/CurrencyCode.h"

namespace MAVO3::Server::Domain::Models {
struct AdPlacementData;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// Cloud functions that read or change the player's profile on the server, one wrapper per function. Each
// `Run` returns at once; the answer is written into the profile and inventory parts when it arrives.
namespace PF::Azure_Profile {

// "ProfileCreateFunction": sends the profile as it is now and takes the created one back.
class ProfileDefaultData {
public:
    static constexpr const char* kFunctionName = "ProfileCreateFunction";
    static void Run();
};

// "ProfileDailyLoginGetFunction": the daily-login counter and time.
class ProfileDailyLoginData {
public:
    static constexpr const char* kFunctionName = "ProfileDailyLoginGetFunction";
    static void Run();
};

// "ProfileAdGetFunction": the rewarded-ad timers after an ad of the placement's kind.
class ProfileAdData {
public:
    static constexpr const char* kFunctionName = "ProfileAdGetFunction";
    static void Run(const MAVO3::Server::Domain::Models::AdPlacementData& adPlacementData);
};

// "ProfileNewsGetFunction": posts one mail to the player, then the mail list is read again.
class ProfileNewsData {
public:
    static constexpr const char* kFunctionName = "ProfileNewsGetFunction";
    static void Run(const std::string& titleId, const std::string& messageId, const std::string& senderId,
                    const MAVO3::Server::Domain::Models::Map<MAVO3::Server::Domain::Models::Text>& customData = std::nullopt);
};

// "ProfileNewsReadFunction": marks mails read.
class ProfileNewsReadData {
public:
    static constexpr const char* kFunctionName = "ProfileNewsReadFunction";
    static void Run(const std::vector<std::string>& readList);
};

// "ProfileFollowUsFunction": records a followed social-media account and its reward.
class ProfileSocialMediaFollowData {
public:
    static constexpr const char* kFunctionName = "ProfileFollowUsFunction";
    static void Run(MAVO3::Server::Domain::Models::SocialMediaType socialMediaType);
};

// "ProfileCurrentLevelUpFunction": the event progress after a completed event.
class CurrentLevelData {
public:
    static constexpr const char* kFunctionName = "ProfileCurrentLevelUpFunction";
    static void Run(const std::string& eventName);
};

// "EditCurrencyFunction": currency earned during a drive.
class EditCurrencyData {
public:
    static constexpr const char* kFunctionName = "EditCurrencyFunction";
    static void Run(MAVO3::Server::Domain::Models::CurrencyCode currencyCode, int amount);
};

// "EditExperienceFunction": experience earned during a drive.
class EditExperienceData {
public:
    static constexpr const char* kFunctionName = "EditExperienceFunction";
    static void Run(int experience);
};

}  // namespace PF::Azure_Profile

// The profile functions of the cloud-function part, each forwarding to its wrapper.
class PF_AzureProfile {
public:
    void CreateProfile();
    void ProfileDailyLogin();
    void ProfileAd(const MAVO3::Server::Domain::Models::AdPlacementData& adPlacementData);
    void ProfileNews(const std::string& titleId, const std::string& messageId, const std::string& senderId,
                     const MAVO3::Server::Domain::Models::Map<MAVO3::Server::Domain::Models::Text>& customData = std::nullopt);
    void ProfileNewsRead(const std::vector<std::string>& readList);
    void ProfileSocialMediaFollow(MAVO3::Server::Domain::Models::SocialMediaType socialMediaType);
    void EditCurrency(MAVO3::Server::Domain::Models::CurrencyCode currencyCode, int amount);
    void EditExperience(int experience);
};

}  // namespace Jov
