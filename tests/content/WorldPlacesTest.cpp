/*
 * Compares the city and village names in the seed's title data with the places put into the map
 * loading manager, so that a name present in the data but absent from the world fails the test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "content/scenes/GameScene.h"
#include "models/json/ModelEnum.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "support/EngineTest.h"
#include "world/MapLoadingManager.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace service = platform::backend::service;

class WorldPlacesTest : public testing_support::EngineTest {};

// Navigation and the map find a place by its type in the streaming's tables; a place the title content names
// but the tables lack could never be routed to.
TEST_F(WorldPlacesTest, EveryCityAndVillageOfTheSeedLiesInACellOfTheWorldGrid) {
    const auto loaded = service::LoadSeed(service::DefaultSeedFolder());
    ASSERT_TRUE(loaded.seed);
    auto* world = NewObject("World")->Add<Jov::MapLoadingManager>();
    content::PlaceCitiesAndVillages(*world);

    // A missing key is recorded as a failure and gives an empty list, so the loop over it is
    // skipped and the other list is still checked.
    const auto places = [&](const char* key) {
        const std::string* text = loaded.seed->FindTitleData(key);
        EXPECT_NE(text, nullptr) << key;
        return text ? nlohmann::json::parse(*text).at("cityTypeList") : nlohmann::json::array();
    };
    for (const auto& name : places("AllCityData")) {
        const auto city = M::ModelEnum::Parse<M::CityType>(name.get<std::string>());
        ASSERT_TRUE(city) << name;
        const Jov::CityReference* found = world->FindCity(*city);
        ASSERT_NE(found, nullptr) << name;
        // Both coordinates must be above zero, so a city in (3,0) or (0,3) fails just as one in
        // (0,0) does. Villages are only looked up.
        EXPECT_TRUE(found->mapPart.x > 0 && found->mapPart.y > 0) << name << " is not in cell (0,0), the garage's";
    }
    for (const auto& name : places("AllVillageData")) {
        const auto village = M::ModelEnum::Parse<M::VillageType>(name.get<std::string>());
        ASSERT_TRUE(village) << name;
        EXPECT_NE(world->FindVillage(*village), nullptr) << name;
    }
}

}  // namespace
