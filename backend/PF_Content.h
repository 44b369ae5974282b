#pragma once

#include <map>
#include <string>

#include "backend/PF_Part.h"
#include "engine/Routine.h"
#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {
struct TruckUpgradeRule;
struct ExperienceRule;
struct ContentAchievement;
struct ContentAllCity;
struct ContentAllVillage;
struct ContentTimeData;
struct ContentVIP;
struct ContentSocialMediaFollow;
struct ContentTruckSpec;
struct ContentGamePlay;
struct ContentVersion;
struct ContentDailyLogin;
struct ContentAdRule;
struct ContentLuckyWheelReward;
struct ContentExploredMapRule;
struct ContentViolationData;
struct ContentEventLevelData;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// Tuning values kept in the title data under "RemoteConfigTitle".
struct RemoteConfigData {
    int testInt = 0;
    std::string testString;
    bool testBool = false;
    float testFloat = 0.f;
    bool onlineButtonEnabled = false;
};

// The title content, read once at start-up. Every record holds its default until a read replaces it whole, so
// readers always find a usable record.
class PF_Content : public PF_Part {
public:
    template <class R>
    using Shared = MAVO3::Server::Domain::Models::Shared<R>;

    PF_Content();

    void Init(PlayFabManager* pm);

    // The keys the start-up read asks for, in order.
    static const std::vector<std::string>& TitleDataKeys();

    void GetTitleData();
    // Maps the known keys into their records. A text that does not read as its record is logged with its key,
    // leaves that record's default in place and is reported; the result is false then, and the read is held.
    bool MapTitleData(const std::map<std::string, std::string>* table);
    void LoadRemoteConfigTitleData();
    void GetTitleNews();

    Shared<MAVO3::Server::Domain::Models::TruckUpgradeRule> truckUpgradeRule;
    Shared<MAVO3::Server::Domain::Models::ExperienceRule> experienceRule;
    Shared<MAVO3::Server::Domain::Models::ContentAchievement> contentAchievement;
    Shared<MAVO3::Server::Domain::Models::ContentAllCity> contentAllCity;
    Shared<MAVO3::Server::Domain::Models::ContentAllVillage> contentAllVillage;
    Shared<MAVO3::Server::Domain::Models::ContentTimeData> contentTimeData;
    Shared<MAVO3::Server::Domain::Models::ContentVIP> contentVip;
    Shared<MAVO3::Server::Domain::Models::ContentSocialMediaFollow> contentSocialMediaFollow;
    Shared<MAVO3::Server::Domain::Models::ContentTruckSpec> contentTruckSpec;
    Shared<MAVO3::Server::Domain::Models::ContentGamePlay> contentGamePlay;
    Shared<MAVO3::Server::Domain::Models::ContentVersion> contentVersion;
    Shared<MAVO3::Server::Domain::Models::ContentDailyLogin> contentDailyLogin;
    Shared<MAVO3::Server::Domain::Models::ContentAdRule> contentAdRule;
    Shared<MAVO3::Server::Domain::Models::ContentLuckyWheelReward> contentLuckyWheelReward;
    Shared<MAVO3::Server::Domain::Models::ContentExploredMapRule> contentExploredMapRule;
    Shared<MAVO3::Server::Domain::Models::ContentViolationData> contentViolationData;
    Shared<MAVO3::Server::Domain::Models::ContentEventLevelData> contentEventLevelData;
    bool titleDataReady = false;
    Shared<RemoteConfigData> LocalRemoteConfigData;

private:
    engine::Routine InitAll();
};

}  // namespace Jov
