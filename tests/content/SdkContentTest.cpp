// What the game's content gives the SDK stand-ins: the store's prices for the seed, and the SDK settings.

#include <gtest/gtest.h>

#include <map>

#include "content/SdkConfiguration.h"
#include "content/StorePriceTable.h"
#include "platform/analytics/Analytics.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/settings/SdkSettings.h"
#include "support/EngineTest.h"

namespace {

namespace service = platform::backend::service;

TEST(StorePriceTable, EveryRealMoneyProductOfTheShippedSeedHasItsPriceInEuros) {
    const auto loaded = service::LoadSeed(service::DefaultSeedFolder());
    // Fatal on failure, because the seed is dereferenced right below.
    ASSERT_TRUE(loaded.seed);
    std::map<std::string, platform::store::ProductListing> table;
    for (const auto& listing : content::StorePriceTable(*loaded.seed)) table.emplace(listing.id, listing);

    int realMoney = 0;
    for (const auto& store : loaded.seed->stores)
        for (const auto& entry : store.items) {
            // The empty check must come first, since front() on an empty list is undefined. Only
            // the first price decides whether an entry counts as real money.
            if (entry.prices.empty() || entry.prices.front().code != "RM") continue;
            ++realMoney;
            const auto listed = table.find(entry.itemId);
            ASSERT_NE(listed, table.end()) << entry.itemId;
            // Both sides are in hundredths, so an amount of 499 would stand for 4.99 euros and no
            // rounding enters the comparison.
            EXPECT_EQ(listed->second.price.Hundredths(), entry.prices.front().amount) << entry.itemId;
            EXPECT_EQ(listed->second.isoCurrencyCode, "EUR");
            EXPECT_FALSE(listed->second.title.empty());
        }
    // Without this, a seed with no real-money entry would pass with nothing compared.
    EXPECT_GT(realMoney, 0);
    // Closes the other direction, so the table may hold no extra product. It also means that a
    // product offered twice would fail, as it counts twice here but once in the map.
    EXPECT_EQ(table.size(), static_cast<std::size_t>(realMoney));  // the seed's offers name no other product
}

class SdkConfigurationTest : public testing_support::EngineTest {};

TEST_F(SdkConfigurationTest, TheShippedSettingsReadAndSetTheAnalyticsClientUp) {
    content::ConfigureSdks(runtime());
    const auto& settings = runtime().System<platform::SdkSettings>();
    // Reading the settings must not log a single line, so even a warning fails the test.
    EXPECT_EQ(log().Lines().size(), 0u);
    EXPECT_EQ(settings.adAppKey.size(), 86u);
    for (const std::string* unit : {&settings.bannerAdUnitId, &settings.interstitialAdUnitId, &settings.rewardedAdUnitId})
        EXPECT_EQ(unit->size(), 16u);
    EXPECT_FALSE(settings.pushAppId.empty());
    EXPECT_TRUE(runtime().System<platform::analytics::Analytics>().IsSetUp());
}

}  // namespace
