#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace MAVO3::Server::Domain::Models {
struct MissionData;
enum class CityType : int;
enum class VillageType : int;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov::PF {

// A developer tool that writes sample backend content: each entry builds one record of the data contract with
// fixed sample values and logs its label followed by the record's JSON, in the form the backend stores and
// serves, for the title data and the catalogue. In developer builds only; nothing in the game calls it.
class PF_Serializer : public engine::Component {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    void EconomyBundleDataTest();
    void EconomyTruckDataTest();
    void TruckUpgradeRuleTest();
    void ContentDriverMissionTest();
    void ContentTimeDataTest();
    void ExperienceRuleTest();
    void ContentVIPTest();
    void ContentDailyLoginTest();
    void ContentAdRule();
    void ContentLuckyWheelReward();
    void ContentSocialMediaFollowTest();
    void ContentTruckSpecTest();
    void ContentGamePlayTest();
    void EconomyPaintDataTest();
    void EconomyCharacterDataTest();
    void ContentVersionTest();
    void ContentAchievementTest();
    void ContentViolationDataTest();
    void InstantiateAsyncTest();
    // Entries that write nothing.
    void ContentCareerMissionTest() {}
    void ContentOnlineMissionTest() {}
    void ContentCityDistanceTest() {}
    void ContentVillageTest() {}
    void ContentVillageCityDistanceTest() {}
    void ContentVillageCityTest() {}
    void ContentTrailerTest() {}
    void InventoryCompanyOfficeDataTest() {}
    // No menu entry.
    void ContentExploredMapRuleTest();

    static MAVO3::Server::Domain::Models::MissionData ContentQuickMissionData(
        const std::string& TruckItemId, const std::string& TrailerItemId, MAVO3::Server::Domain::Models::CityType from,
        MAVO3::Server::Domain::Models::CityType target, const std::string& index);
    static MAVO3::Server::Domain::Models::MissionData ContentOnlineMissionData(
        const std::string& TruckItemId, const std::string& TrailerItemId, MAVO3::Server::Domain::Models::CityType from,
        MAVO3::Server::Domain::Models::CityType target, const std::string& index);
    static MAVO3::Server::Domain::Models::MissionData ContentCareerMissionData(
        const std::string& TrailerItemId, MAVO3::Server::Domain::Models::CityType from,
        MAVO3::Server::Domain::Models::CityType target, int prize, float distanceKM, float distanceDuration, int index);
    static std::vector<MAVO3::Server::Domain::Models::CityType> GetCityTypeList();
    static std::vector<MAVO3::Server::Domain::Models::VillageType> GetVillageTypeList();

    // The clock of the bundle sample's date (tests set it); the system clock when empty.
    std::function<DateTime()> utcNow;

    // Every entry of the developer menu, by label, in menu order.
    struct Entry {
        const char* label;
        void (PF_Serializer::*run)();
    };
    static const std::vector<Entry>& MenuEntries();
};

}  // namespace Jov::PF
