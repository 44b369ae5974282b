/*
 * Draws the random weather many times and compares how often each condition comes up with its
 * expected share of a table of 110 entries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/GameObject.h"
#include "models/json/ModelEnum.h"
#include "models/profile/WeatherCondition.h"
#include "presentation/EnvironmentManager.h"
#include "support/EngineTest.h"

namespace {

using MAVO3::Server::Domain::Models::WeatherCondition;

using EnvironmentManagerTest = testing_support::EngineTest;

TEST_F(EnvironmentManagerTest, RandomWeatherFollowsTheTablesShares) {
    auto* environment = NewObject("Environment")->Add<Jov::EnvironmentManager>();
    // The shares below add up to 110, so 400 rounds give an expected count of 400 times the share.
    constexpr int kDraws = 110 * 400;
    std::map<WeatherCondition, int> drawn;
    for (int i = 0; i < kDraws; ++i) ++drawn[environment->GetRandomWeatherCondition()];

    const std::map<WeatherCondition, int> entries{
        {WeatherCondition::Sunny, 14}, {WeatherCondition::SunnyClear, 14}, {WeatherCondition::SunnyCloudy, 14},
        {WeatherCondition::Cloudy, 10}, {WeatherCondition::Rainy, 28},     {WeatherCondition::LightRainy, 4},
        {WeatherCondition::Snowy, 20},  {WeatherCondition::Dusty, 2},      {WeatherCondition::Foggy, 3},
        {WeatherCondition::LessFoggy, 1},
    };
    for (const auto& [weather, count] : drawn)
        EXPECT_TRUE(entries.count(weather)) << MAVO3::Server::Domain::Models::ModelEnum::Name(weather) << " is drawn";
    for (const auto& [weather, share] : entries) {
        const double expected = kDraws * share / 110.0;
        // The square root approximates the standard deviation of a count. For a share of 1 the
        // range is 400 plus or minus 101, so a condition that is not drawn at all fails, as its
        // missing entry reads as 0.
        EXPECT_NEAR(drawn[weather], expected, 5 * std::sqrt(expected) + 1)
            << MAVO3::Server::Domain::Models::ModelEnum::Name(weather);
    }
}

}  // namespace
