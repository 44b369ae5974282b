/*
 * Loads the title content from PlayFab and keeps it as typed records that other code reads through
 * shared pointers. Init hosts a coroutine that sends one request for a fixed set of keys and then
 * waits on titleDataReady. The answer goes through MapTitleData, which raises that flag only when
 * no text failed to read. The part then counts as initialised, and a second, separate request
 * fetches the remote-config values. Those values are optional: a failure there is only logged and
 * does not hold up the start.
 */
#include "backend/PF_Content.h"

#include <memory>

#include "backend/PF_Azure.h"
#include "backend/PublicFieldReader.h"
#include "backend/StoredRecord.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "engine/Log.h"
#include "models/content/ContentAchievement.h"
#include "models/content/ContentAdRule.h"
#include "models/content/ContentAllCity.h"
#include "models/content/ContentAllVillage.h"
#include "models/content/ContentDailyLogin.h"
#include "models/content/ContentEventLevelData.h"
#include "models/content/ContentExploredMapRule.h"
#include "models/content/ContentGamePlay.h"
#include "models/content/ContentLuckyWheelReward.h"
#include "models/content/ContentSocialMediaFollow.h"
#include "models/content/ContentTimeData.h"
#include "models/content/ContentTruckSpec.h"
#include "models/content/ContentVIP.h"
#include "models/content/ContentVersion.h"
#include "models/content/ContentViolationData.h"
#include "models/content/ExperienceRule.h"
#include "models/content/TruckUpgradeRule.h"
#include "models/json/ModelJson.h"
#include "platform/backend/sdk/PlayFabApi.h"

namespace Jov {

using namespace platform::backend;
namespace M = MAVO3::Server::Domain::Models;

namespace {

// Passed to each ReadRecord call below, so the title records share one label and one error name
// and differ only by key.
constexpr PF::StoredText kTitleData{"Title data", "InvalidTitleData"};

// Reads a remote-config text by field name; a field of another type leaves its default.
std::shared_ptr<RemoteConfigData> ReadRemoteConfig(const std::string& text) {
    // Text that does not parse gives null instead of a default config, so the caller can keep the
    // values it already has.
    const auto reader = PublicFieldReader::Parse(text);
    if (!reader) return nullptr;
    auto config = std::make_shared<RemoteConfigData>();
    reader->Read("testInt", config->testInt);
    reader->Read("testString", config->testString);
    reader->Read("testBool", config->testBool);
    reader->Read("testFloat", config->testFloat);
    reader->Read("onlineButtonEnabled", config->onlineButtonEnabled);
    return config;
}

}  // namespace

// Creates an object for each content record so that pointers can be followed before the first
// read. LocalRemoteConfigData is not created here: it stays null until LoadRemoteConfigTitleData
// succeeds, so its readers must check it.
PF_Content::PF_Content()
    : truckUpgradeRule(std::make_shared<M::TruckUpgradeRule>()),
      experienceRule(std::make_shared<M::ExperienceRule>()),
      contentAchievement(std::make_shared<M::ContentAchievement>()),
      contentAllCity(std::make_shared<M::ContentAllCity>()),
      contentAllVillage(std::make_shared<M::ContentAllVillage>()),
      contentTimeData(std::make_shared<M::ContentTimeData>()),
      contentVip(std::make_shared<M::ContentVIP>()),
      contentSocialMediaFollow(std::make_shared<M::ContentSocialMediaFollow>()),
      contentTruckSpec(std::make_shared<M::ContentTruckSpec>()),
      contentGamePlay(std::make_shared<M::ContentGamePlay>()),
      contentVersion(std::make_shared<M::ContentVersion>()),
      contentDailyLogin(std::make_shared<M::ContentDailyLogin>()),
      contentAdRule(std::make_shared<M::ContentAdRule>()),
      contentLuckyWheelReward(std::make_shared<M::ContentLuckyWheelReward>()),
      contentExploredMapRule(std::make_shared<M::ContentExploredMapRule>()),
      contentViolationData(std::make_shared<M::ContentViolationData>()),
      contentEventLevelData(std::make_shared<M::ContentEventLevelData>()) {}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. "RemoteConfigTitle" is not in it; that key is fetched by LoadRemoteConfigTitleData.
// A new record needs its key here and a branch in MapTitleData.
const std::vector<std::string>& PF_Content::TitleDataKeys() {
    static const std::vector<std::string> keys{
        "TruckUpgradeRule", "ExperienceRule", "Achievement",   "GameRule",        "TimeData",
        "VillageDistanceData", "VillageCityData", "AllCityData", "AllVillageData", "VipData",
        "SocialMediaFollow", "TruckSpec",      "GamePlayData",  "VersionData",     "DailyLogin",
        "AdRule",           "LuckyWheelReward", "CityData",     "ExploredMapRule", "ViolationData",
        "EventLevelData"};
    return keys;
}

// With a null manager there is nothing to host the coroutine, so no request is sent.
void PF_Content::Init(PlayFabManager* pm) {
    playFabManager = pm;
    if (pm) pm->Host(InitAll());
}

// The wait ends only when titleDataReady goes up. After a failed request, or a text that did not
// read, the coroutine stays here until a later GetTitleData call succeeds.
engine::Routine PF_Content::InitAll() {
    GetTitleData();
    co_await engine::Wait::Until([this] { return titleDataReady; });
    _isInitialized = true;
    // Asked for after the part is marked initialised, so code that waits for initialisation can
    // still find LocalRemoteConfigData null.
    LoadRemoteConfigTitleData();
}

void PF_Content::GetTitleData() {
    GetTitleDataRequest request;
    request.Keys = TitleDataKeys();
    PlayFabClientAPI::GetTitleData(
        request,
        [this](const GetTitleDataResult& result) {
            // Records that did read are already stored even when the flag stays down. The callback
            // uses this object, so it must outlive the request.
            if (MapTitleData(&result.Data)) titleDataReady = true;
        },
        PF::Frame::RaiseServiceError);
}

// Null counts as a complete read with nothing to map. A key absent from the table is not noticed
// either: its record keeps its current value and the result is unaffected.
bool PF_Content::MapTitleData(const std::map<std::string, std::string>* table) {
    if (!table) return true;
    bool allRead = true;
    for (const auto& [key, text] : *table) {
        // Starts true for each key, so a key without a branch below never makes the read fail.
        bool ok = true;
        if (key == "TruckUpgradeRule") ok = PF::ReadRecord(kTitleData, key, text, truckUpgradeRule);
        else if (key == "ExperienceRule") ok = PF::ReadRecord(kTitleData, key, text, experienceRule);
        else if (key == "Achievement") ok = PF::ReadRecord(kTitleData, key, text, contentAchievement);
        else if (key == "AllCityData") ok = PF::ReadRecord(kTitleData, key, text, contentAllCity);
        else if (key == "AllVillageData") ok = PF::ReadRecord(kTitleData, key, text, contentAllVillage);
        else if (key == "TimeData") ok = PF::ReadRecord(kTitleData, key, text, contentTimeData);
        else if (key == "VipData") ok = PF::ReadRecord(kTitleData, key, text, contentVip);
        else if (key == "SocialMediaFollow") ok = PF::ReadRecord(kTitleData, key, text, contentSocialMediaFollow);
        else if (key == "TruckSpec") ok = PF::ReadRecord(kTitleData, key, text, contentTruckSpec);
        else if (key == "GamePlayData") ok = PF::ReadRecord(kTitleData, key, text, contentGamePlay);
        else if (key == "VersionData") ok = PF::ReadRecord(kTitleData, key, text, contentVersion);
        else if (key == "DailyLogin") ok = PF::ReadRecord(kTitleData, key, text, contentDailyLogin);
        else if (key == "AdRule") ok = PF::ReadRecord(kTitleData, key, text, contentAdRule);
        else if (key == "LuckyWheelReward") ok = PF::ReadRecord(kTitleData, key, text, contentLuckyWheelReward);
        else if (key == "ExploredMapRule") ok = PF::ReadRecord(kTitleData, key, text, contentExploredMapRule);
        else if (key == "ViolationData") ok = PF::ReadRecord(kTitleData, key, text, contentViolationData);
        else if (key == "EventLevelData") {
            ok = PF::ReadRecord(kTitleData, key, text, contentEventLevelData);
            if (ok) engine::Log::Info(M::ModelJson::Write(contentEventLevelData));
        }
        // The text was read before this line, so one failure does not stop the others. With three
        // texts of which the second is bad, allRead goes true, false, false, and the third record
        // is still stored.
        allRead = allRead && ok;
    }
    return allRead;
}

// The request names no keys, which asks PlayFab for the whole title data; the one entry needed is
// then picked from the answer. Its error handler only writes to the log, unlike the start-up read,
// which goes through RaiseServiceError.
void PF_Content::LoadRemoteConfigTitleData() {
    PlayFabClientAPI::GetTitleData(
        GetTitleDataRequest{},
        [this](const GetTitleDataResult& result) {
            const auto it = result.Data.find("RemoteConfigTitle");
            if (it == result.Data.end() || it->second.empty()) {
                engine::Log::Warning("Remote Config key not found or empty.");
                return;
            }
            auto config = ReadRemoteConfig(it->second);
            if (!config) {
                engine::Log::Warning("Remote Config key not found or empty.");
                return;
            }
            // Replaced only after a successful parse, so an absent, empty or unreadable entry
            // leaves the earlier config in use.
            LocalRemoteConfigData = config;
            engine::Log::Info("RemoteConfigData: testInt=" + std::to_string(config->testInt) +
                              " testString=" + config->testString + " testBool=" + (config->testBool ? "true" : "false") +
                              " testFloat=" + std::to_string(config->testFloat) +
                              " onlineButtonEnabled=" + (config->onlineButtonEnabled ? "true" : "false"));
        },
        [](const PlayFabError& error) { engine::Log::Error("Get Title Data Error: " + error.Report()); });
}

void PF_Content::GetTitleNews() {
    PlayFabClientAPI::GetTitleNews(GetTitleNewsRequest{}, [](const GetTitleNewsResult&) {}, PF::Frame::RaiseServiceError);
}

}  // namespace Jov
