// Store entries, the price rule and the catalogue's heterogeneous lists.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "models/economy/EconomyBundle.h"
#include "models/economy/EconomyCash.h"
#include "models/economy/EconomyCashData.h"
#include "models/economy/EconomyHouse.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyLucky.h"
#include "models/economy/EconomyLuckyData.h"
#include "models/economy/EconomyPaint.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/EconomyPriceRule.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/EconomyTruckData.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryBoostNoAds.h"
#include "models/inventory/InventoryHouse.h"

namespace {

using namespace MAVO3::Server::Domain::Models;

struct PriceCase {
    std::string_view name;
    // Can also be nullopt, which stands for an entry with no price table and is a separate case
    // from an empty table.
    Map<std::uint32_t> table;
    std::optional<CurrencyCode> code;  // none: no sale price
    std::uint32_t amount;
};

TEST(EconomyPriceRule, OnlyTheFirstEntryCountsAndOnlyWithAKnownCode) {
    // The order inside the table decides: DM 50 before CM 1000 gives 50 DM, and the reverse gives
    // 1000 CM. An unknown first code ends the search, so XP followed by CM 5 yields no price.
    // "None" is refused although CurrencyCode has a value of that name, and codes must be in
    // capitals.
    const PriceCase cases[] = {
        {"diamonds first", OrderedMap<std::uint32_t>{{"DM", 50}, {"CM", 1000}}, CurrencyCode::DM, 50},
        {"cash first", OrderedMap<std::uint32_t>{{"CM", 1000}, {"DM", 50}}, CurrencyCode::CM, 1000},
        {"truck coins", OrderedMap<std::uint32_t>{{"TC", 7}}, CurrencyCode::TC, 7},
        {"real money", OrderedMap<std::uint32_t>{{"RM", 199}}, CurrencyCode::RM, 199},
        {"None is no code", OrderedMap<std::uint32_t>{{"None", 5}}, std::nullopt, 0},
        {"small letters", OrderedMap<std::uint32_t>{{"cm", 5}}, std::nullopt, 0},
        {"unknown first", OrderedMap<std::uint32_t>{{"XP", 1}, {"CM", 5}}, std::nullopt, 0},
        {"empty", OrderedMap<std::uint32_t>{}, std::nullopt, 0},
        {"absent", std::nullopt, std::nullopt, 0},
    };
    for (const PriceCase& c : cases) {
        const Shared<JovCurrency> price = EconomyPriceRule::SalePrice(c.table);
        // Rows without a code end here, since the checks below would dereference a null price.
        if (!c.code) {
            EXPECT_EQ(price, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(price, nullptr) << c.name;
        EXPECT_EQ(price->CurrencyCode, *c.code) << c.name;
        EXPECT_EQ(price->Amount, c.amount) << c.name;
    }
}

TEST(EconomyStoreEntries, PriceRuleConstructorsLeaveTheRestAbsentUntilSetData) {
    // The default constructors carry a zero price; a table without a known code carries none.
    EXPECT_EQ(EconomyItem<EconomyTruck>().SalePrice->CurrencyCode, CurrencyCode::None);
    // The code in small letters is unknown, so SalePrice is a null pointer and not a zero price.
    // Users of this constructor have to check for null before they read it.
    EXPECT_EQ(EconomyItem<EconomyTruck>("truck_store", OrderedMap<std::uint32_t>{{"cm", 5}}).SalePrice, nullptr);

    EconomyBundle<EconomyCash> bundle("cash_pack", OrderedMap<std::uint32_t>{{"RM", 99}});
    EXPECT_EQ(bundle.SalePrice->CurrencyCode, CurrencyCode::RM);
    // Name, picture and data stay absent until SetData, while the item list below exists at once
    // and is empty, so items can be added before SetData is called.
    EXPECT_EQ(bundle.DisplayName, std::nullopt);
    EXPECT_EQ(bundle.ImageUrl, std::nullopt);
    EXPECT_EQ(bundle.EconomyBundleData, nullptr);
    ASSERT_TRUE(bundle.EconomyItemList.has_value());
    EXPECT_TRUE(bundle.EconomyItemList->empty());
    bundle.SetData("Cash pack", "http://img", std::make_shared<EconomyBundleData>());
    EXPECT_EQ(bundle.DisplayName, "Cash pack");
    EXPECT_NE(bundle.EconomyBundleData, nullptr);
    // The default constructor differs: it supplies a data record straight away.
    EXPECT_NE(EconomyBundle<EconomyCash>().EconomyBundleData, nullptr);

    // The lucky draw follows the same rule: its price comes from the constructor, its data from
    // SetData, and its drop list accepts items without further preparation.
    EconomyLucky<IEconomyItem> draw("spin", OrderedMap<std::uint32_t>{{"DM", 20}});
    EXPECT_EQ(draw.economyLuckyData, nullptr);
    draw.SetData(std::make_shared<EconomyLuckyData>());
    EXPECT_NE(draw.economyLuckyData, nullptr);
    draw.AddEconomyItem(std::make_shared<EconomyCash>());
    EXPECT_EQ(draw.DropTableItemList->size(), 1u);
}

TEST(EconomyStoreEntries, ListsHoldItemsOfEveryKindAndAreInspectedByKind) {
    // With IEconomyItem as the element type one bundle can hold trucks and cash side by side. The
    // kind then has to be asked for when the list is read.
    EconomyBundle<IEconomyItem> offer("offer", OrderedMap<std::uint32_t>{{"RM", 499}});
    auto truck = std::make_shared<EconomyTruck>("truck_001");
    auto cash = std::make_shared<EconomyCash>();
    cash->economyCashData->Amount = 5000;
    offer.AddEconomyItem(truck);
    offer.AddEconomyItem(cash);
    // The same shared object is added twice, so the list holds 3 entries but only 2 distinct
    // items.
    offer.AddEconomyItem(cash);  // no check of duplicates
    ASSERT_EQ(offer.EconomyItemList->size(), 3u);

    const std::vector<Shared<IEconomyItem>>& items = *offer.EconomyItemList;
    // A matching kind returns the very object that was added, and a different kind returns null,
    // so the result must be checked when the kind is not certain.
    EXPECT_EQ(AsEconomyKind<EconomyTruck>(items[0]), truck);
    EXPECT_EQ(AsEconomyKind<EconomyCash>(items[0]), nullptr);
    EXPECT_TRUE(IsEconomyKind<EconomyCash>(items[1]));
    // Entry 2 is the second reference to the cash item, so it shows the same 5000.
    EXPECT_EQ(AsEconomyKind<EconomyCash>(items[2])->economyCashData->Amount, 5000u);
    // A null entry belongs to no kind and is accepted without a crash.
    EXPECT_FALSE(IsEconomyKind<EconomyTruck>(nullptr));
    // An Item-derived kind is still seen as an Item.
    EXPECT_EQ(AsEconomyKind<Item>(items[0])->ItemId, "truck_001");
}

TEST(EconomyCatalogueRecords, ItemIdConstructorsLeaveNameAndDataAbsentExceptForTrucks) {
    // Built from an id alone, the paint has an absent name and null data, while the default
    // constructor gives an empty name and a data record. Code that reads a paint built this way
    // must allow for both being missing.
    const EconomyPaint paint("paint_red");
    EXPECT_EQ(paint.ItemId, "paint_red");
    EXPECT_EQ(paint.PaintName, std::nullopt);
    EXPECT_EQ(paint.economyPaintData, nullptr);
    EXPECT_EQ(EconomyPaint().PaintName, "");
    EXPECT_NE(EconomyPaint().economyPaintData, nullptr);

    // Trucks are the exception: even the id constructor gives an empty name and a data record
    // whose region list is present and empty.
    const EconomyTruck truck("truck_001");
    EXPECT_EQ(truck.TruckName, "");
    ASSERT_NE(truck.economyTruckData, nullptr);
    EXPECT_TRUE(truck.economyTruckData->RegionTypeList->empty());

    EXPECT_EQ(EconomyHouse("house").EconomyHouseData, nullptr);
    // Owned houses follow the same split between the two constructors, but an owned no-ads boost
    // has its data record even when it is built from ids.
    EXPECT_EQ(InventoryHouse("house", "H1", "House").InventoryHouseData, nullptr);
    EXPECT_NE(InventoryHouse().InventoryHouseData, nullptr);
    EXPECT_NE(InventoryBoostNoAds("noads", "N1", "No ads").inventoryBoostNoAdsData, nullptr);
}

}  // namespace
