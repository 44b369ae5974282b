/*
 * Checks how PF_Economy turns store items and catalogue items into the lists the client shows. The
 * EconomyTest cases sign in to the local service, start the catalogue part of a real manager
 * object and step until the answers have arrived, while a listener component records the events
 * raised. The EconomyMapping cases need no service: they fill currentCatalog by hand, pass store
 * items straight to a mapping method and read the resulting list. The catalogue has to be in place
 * before a mapping call, because a store item carries just an id and prices, and its class, name,
 * data and contents are looked up by that id.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/PF_Economy.h"
#include "backend/PlayFabManager.h"
#include "backend/support/FunctionFixture.h"
#include "core/events/groups/PlayFab.h"
#include "engine/GameObject.h"
#include "models/economy/EconomyBundleData.h"
#include "models/economy/EconomyCashData.h"
#include "models/economy/EconomyDiamondData.h"
#include "models/economy/EconomyLuckyData.h"
#include "models/economy/EconomyNoAds.h"
#include "models/economy/EconomyTruckCoin.h"
#include "models/economy/EconomyTruckCoinData.h"
#include "models/economy/EconomyTruckData.h"
#include "models/economy/EconomyWeapon.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/profile/ProfileBundle.h"
#include "models/profile/ProfileBundleData.h"
#include "models/values/JovTimeData.h"
#include "platform/backend/sdk/PlayFabApi.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using platform::backend::CatalogItem;
using platform::backend::CatalogItemBundleInfo;
using platform::backend::OrderedTable;
using platform::backend::PlayFabSdk;
using platform::backend::StoreItem;

// Records what the economy announces, so a test can tell a start-up that finished once from one
// that finished twice or failed. It has to sit on an object that stays enabled, since it listens
// just between OnEnabled and OnDisabled.
class EconomyHeard : public engine::Component {
public:
    int economyReady = 0;
    std::vector<std::string> errors;

    // The event groups are reached by name and not through the manager, so each subscription made
    // here needs its matching removal in OnDisabled; otherwise an event could still call a
    // component that is disabled or gone.
    void OnEnabled() override {
        Jov::Events::PlayFab::OnInitializedEconomy += {this, &EconomyHeard::OnEconomy};
        Jov::Events::PlayFab::OnPlayFabError += {this, &EconomyHeard::OnError};
    }
    void OnDisabled() override {
        Jov::Events::PlayFab::OnInitializedEconomy -= {this, &EconomyHeard::OnEconomy};
        Jov::Events::PlayFab::OnPlayFabError -= {this, &EconomyHeard::OnError};
    }
    void OnEconomy() { ++economyReady; }
    // Keeps the CustomData text alone, which is where the economy puts the store that failed, for
    // example "storeId store_truck".
    void OnError(platform::backend::PlayFabError& error) { errors.push_back(error.CustomData); }
};

// The entries stay in the order given. Several tests depend on this, because a currency pack takes
// the first entry of its table.
OrderedTable<std::uint32_t> Table(std::vector<std::pair<std::string, std::uint32_t>> entries) {
    OrderedTable<std::uint32_t> table;
    table.entries = std::move(entries);
    return table;
}

// A store's side of an entry: the id under which it is sold and its price. Without a price
// argument it costs 500 CM; the lucky wheel tests pass an empty list for an entry with no price.
StoreItem Sold(const std::string& id, std::vector<std::pair<std::string, std::uint32_t>> prices = {{"CM", 500}}) {
    StoreItem item;
    item.ItemId = id;
    item.Prices = Table(std::move(prices));
    return item;
}

// The name and image are derived from the id, so "truck_a" gets "truck_a name" and "truck_a.png".
// A test can then tell from a mapped name which catalogue item it was read from. Custom data and
// bundle stay absent unless given, which is a case of its own for the mapping.
CatalogItem Catalogued(const std::string& id, const std::string& itemClass, std::optional<std::string> customData = std::nullopt,
                       std::optional<CatalogItemBundleInfo> bundle = std::nullopt) {
    CatalogItem item;
    item.ItemId = id;
    item.ItemClass = itemClass;
    item.DisplayName = id + " name";
    item.ImageUrl = id + ".png";
    item.CustomData = std::move(customData);
    item.Bundle = std::move(bundle);
    return item;
}

// Contents are named by id and not checked against a catalogue, so a test can list an id that does
// not exist, such as "ghost".
CatalogItemBundleInfo Bundle(std::vector<std::string> itemIds, std::vector<std::pair<std::string, std::uint32_t>> currencies = {},
                             std::vector<std::string> dropTables = {}) {
    CatalogItemBundleInfo bundle;
    bundle.ItemIds = std::move(itemIds);
    bundle.Currencies = Table(std::move(currencies));
    bundle.DropTableIds = std::move(dropTables);
    return bundle;
}

// Fields beyond these four keep their defaults. The hour is what lets the expiry cases place a
// date just before, at or after noon of the same day.
M::Shared<M::JovTimeData> Date(int year, int month, int day, float hour = 0) {
    auto date = std::make_shared<M::JovTimeData>();
    date->Year = year;
    date->Month = month;
    date->Day = day;
    date->Hour = hour;
    return date;
}

// Builds the custom data of an offer as the JSON text a catalogue item would hold. OfferData(2099,
// 12, 31) gives a LastConsumeDate with Day 31, Month 12 and Year 2099, at hour 0.
std::string OfferData(int year, int month, int day) {
    return R"({"ConsumableType": "ConsumeAndAvailability", "LastConsumeDate": {"Hour": 0, "Day": )" + std::to_string(day) +
           R"(, "Month": )" + std::to_string(month) + R"(, "Year": )" + std::to_string(year) + "}}";
}

// An entry without an id becomes an empty string instead of being left out, so the result is as
// long as the list and a stray entry shows up in a comparison.
std::vector<std::string> Ids(const Jov::PF_Economy::List<M::EconomyBundle<M::IEconomyItem>>& list) {
    std::vector<std::string> ids;
    for (const auto& entry : list) ids.push_back(entry->PurchaseItemId.value_or(""));
    return ids;
}

// The catalogue part over the local service: a backend client object whose catalogue part is started alone.
class EconomyTest : public backend_testing::FunctionFixture {
protected:
    // Builds the backend object on the first call and returns the same manager afterwards. The
    // listener is added before the manager, so it is already there for what the manager raises.
    // The Step gives the new components a frame before a test uses them. Until the first call,
    // both manager and heard are null.
    Jov::PlayFabManager* Backend() {
        if (!manager) {
            engine::GameObject* root = NewObject("Backend");
            heard = root->Add<EconomyHeard>();
            manager = root->Add<Jov::PlayFabManager>();
            Step();
        }
        return manager;
    }
    Jov::PF_Economy& Economy() { return Backend()->pfEconomy; }
    // Signs in first, because the catalogue and stores are read on behalf of a player. A false
    // result means the start-up did not finish within the step limit, so callers assert on it
    // before reading a list.
    bool LoadCatalogue() {
        SignIn("economy-device");
        // Economy() creates the manager if needed, and C++17 evaluates it before the argument is
        // read, so Init receives the new manager and not the initial null.
        Economy().Init(manager);
        return StepUntil([&] { return Economy().IsInitialized(); }, 600);
    }

    Jov::PlayFabManager* manager = nullptr;
    EconomyHeard* heard = nullptr;
};

// Sizes and ids are mostly compared with the service's own seed, so adding a truck to the seed
// does not break the test, while losing or reordering one during mapping does.
TEST_F(EconomyTest, TheStartUpMapsEverySeededStoreAndAnnouncesTheCatalogueOnce) {
    ASSERT_TRUE(LoadCatalogue());
    Jov::PF_Economy& economy = Economy();
    const auto& seed = service().seed();
    EXPECT_EQ(heard->economyReady, 1);
    EXPECT_TRUE(heard->errors.empty());
    EXPECT_EQ(economy.currentCatalog.size(), seed.catalogue.size());

    const auto* trucks = seed.FindStore("store_truck");
    ASSERT_EQ(economy.truckList.size(), trucks->items.size());
    for (std::size_t i = 0; i < trucks->items.size(); ++i) {
        EXPECT_EQ(economy.truckList[i]->PurchaseItemId, trucks->items[i].itemId) << "the store's order";
        ASSERT_EQ(economy.truckList[i]->EconomyItemList->size(), 1u);
        // AsEconomyKind gives an empty result when the item is of another kind, so this checks
        // both the kind and that the truck's data was read.
        auto truck = M::AsEconomyKind<M::EconomyTruck>(economy.truckList[i]->EconomyItemList->front());
        ASSERT_TRUE(truck && truck->economyTruckData);
    }
    ASSERT_EQ(economy.cashList.size(), 3u);
    auto cash = M::AsEconomyKind<M::EconomyCash>(economy.cashList[0]->EconomyItemList->at(0));
    ASSERT_TRUE(cash);
    EXPECT_EQ(cash->economyCashData->Amount, 50000u);
    EXPECT_EQ(economy.cashList[0]->SalePrice->CurrencyCode, M::CurrencyCode::DM);

    ASSERT_EQ(economy.specialOfferList.size(), 2u) << "offers running until 2099 stay";
    // This seeded offer holds one truck and 500 diamonds. Its position in the list is part of the
    // contract: the truck must come first and the diamonds second.
    const auto& offer = *economy.specialOfferList[0]->EconomyItemList;
    ASSERT_EQ(offer.size(), 2u);
    EXPECT_TRUE(M::IsEconomyKind<M::EconomyTruck>(offer[0])) << "bundle items before bundle currencies";
    auto diamonds = M::AsEconomyKind<M::EconomyDiamond>(offer[1]);
    ASSERT_TRUE(diamonds);
    EXPECT_EQ(diamonds->economyDiamondData->Amount, 500u);

    ASSERT_EQ(economy.luckyList.size(), 1u);
    EXPECT_EQ(economy.luckyList[0]->economyLuckyData->TableId, "lucky_wheel_table_main");
    ASSERT_EQ(economy.proPackList.size(), 1u);

    // The stores the start-up does not wait for arrive afterwards.
    ASSERT_TRUE(StepUntil([&] { return economy.bodyKitReady && economy.vinylReady && economy.luckySpinReady; }));
    EXPECT_EQ(economy.bodyKitList.size(), seed.FindStore("store_body_kit")->items.size());
    // The weapon list is awaited by its length, so the wait also proves that the whole store was
    // mapped before the first entry is read on the next line.
    ASSERT_TRUE(StepUntil([&] { return economy.weaponList.size() == seed.FindStore("store_weapon")->items.size(); }));
    EXPECT_TRUE(M::IsEconomyKind<M::EconomyWeapon>(economy.weaponList[0]->EconomyItemList->at(0)));

    // The lookup goes from the id of a sold entry back to its store id. An empty string is the
    // answer for an id that no searched list sells.
    EXPECT_EQ(economy.FindStoreId(trucks->items[0].itemId), "store_truck");
    EXPECT_EQ(economy.FindStoreId("zanvo_cash_50k"), "store_shop_cash");
    EXPECT_EQ(economy.FindStoreId("Pistol"), "store_weapon");
    EXPECT_EQ(economy.FindStoreId(economy.paintList.at(0)->PurchaseItemId.value_or("")), "")
        << "parts are bought through their cloud function, not a store purchase";
}

// The seed is changed before LoadCatalogue, so the start-up sees the emptied stores from its first
// read. An empty answer has to count as an answer: if readiness depended on a list having entries,
// the start-up would wait for ever on these three stores.
TEST_F(EconomyTest, EmptyStoresStillLetTheStartUpPass) {
    Install([](platform::backend::service::SeedContent& seed) {
        for (auto& store : seed.stores)
            if (store.storeId == "store_paint" || store.storeId == "store_lucky" || store.storeId == "store_special_offer")
                store.items.clear();
    });
    ASSERT_TRUE(LoadCatalogue());
    // The flag says that the store has been answered, and the next line shows that it says nothing
    // about how many entries came back.
    EXPECT_TRUE(Economy().paintReady);
    EXPECT_TRUE(Economy().paintList.empty());
    EXPECT_TRUE(Economy().luckyList.empty());
    EXPECT_TRUE(Economy().specialOfferList.empty());
    EXPECT_FALSE(Economy().truckList.empty());
}

TEST_F(EconomyTest, AFailedStoreReadIsReportedWithItsStoreAndHoldsTheStartUp) {
    // Created up front because the wait below reads heard and Init is given manager, and both are
    // null until the backend object exists.
    Backend();
    SignIn("economy-device");
    platform::backend::PlayFabError refused;
    refused.ErrorCode = platform::backend::PlayFabErrorCode::ServiceUnavailable;
    // Set before Init, so the refusal hits the first store read of the start-up. The expected text
    // names store_truck, which means that the truck store is read first; a change in the reading
    // order would change this text.
    PlayFabSdk::Current().FailNextCall("GetStoreItems", refused);
    Economy().Init(manager);
    ASSERT_TRUE(StepUntil([&] { return !heard->errors.empty(); }));
    EXPECT_EQ(heard->errors, std::vector<std::string>{"storeId store_truck"});
    // Thirty more steps give a late answer the chance to arrive. The start-up must still be held
    // and the ready event not raised, so one failed store is not passed over.
    Step(30);
    EXPECT_FALSE(Economy().IsInitialized());
    EXPECT_EQ(heard->economyReady, 0);
}

// ---- mapping rules, on a hand-made catalogue ----

TEST(EconomyMapping, SingleItemEntriesFollowABundledItemAndKeepEntriesWithoutAnItem) {
    // A bare PF_Economy is enough here, since the mapping works from currentCatalog and the store
    // items handed to it.
    Jov::PF_Economy economy;
    economy.currentCatalog = {
        Catalogued("truck_a", "Truck", R"({"Torque": 2500})"),
        Catalogued("truck_b", "Truck", R"({"Torque": 1200})"),
        Catalogued("truck_pack", "Truck", std::nullopt, Bundle({"truck_b"})),
        Catalogued("truck_broken", "Truck", R"({"Torque": "not a number"})"),
        Catalogued("truck_a", "Truck", R"({"Torque": 1})"),  // a later item with the same id is never used
    };
    // Four store items must give four entries in the same order, even where no truck can be built.
    // Dropping the missing or broken one would shift the entries after it away from their place in
    // the store.
    economy.MapEconomyTruck({Sold("truck_a"), Sold("truck_pack", {{"DM", 80}}), Sold("truck_missing"), Sold("truck_broken")});

    ASSERT_EQ(economy.truckList.size(), 4u);
    EXPECT_TRUE(economy.truckReady);
    auto first = M::AsEconomyKind<M::EconomyTruck>(economy.truckList[0]->EconomyItemList->at(0));
    EXPECT_EQ(first->economyTruckData->Torque, 2500);
    EXPECT_EQ(first->TruckName, "truck_a name");

    // The entry keeps the id and price of what is bought, truck_pack for 80 DM, while the truck
    // inside is the bundled one: id truck_b, its own name and its torque of 1200.
    const auto& pack = *economy.truckList[1];
    EXPECT_EQ(pack.PurchaseItemId, "truck_pack");
    EXPECT_EQ(pack.SalePrice->CurrencyCode, M::CurrencyCode::DM);
    auto bundled = M::AsEconomyKind<M::EconomyTruck>(pack.EconomyItemList->at(0));
    EXPECT_EQ(bundled->ItemId, "truck_b");
    EXPECT_EQ(bundled->TruckName, "truck_b name");
    EXPECT_EQ(bundled->economyTruckData->Torque, 1200);

    EXPECT_TRUE(economy.truckList[2]->EconomyItemList->empty()) << "not in the catalogue: an entry without items";
    EXPECT_TRUE(economy.truckList[3]->EconomyItemList->empty()) << "custom data that does not read: no item";
}

// The class of the pack decides that it is cash; the code in its table does not. For cash_a the
// table starts with CM 500, so the 7 of XX is ignored, and for cash_b it starts with DM 40, so the
// amount is 40 and not the 9 listed under CM.
TEST(EconomyMapping, ACurrencyPackTakesTheFirstAmountOfItsTableWhateverItsCode) {
    Jov::PF_Economy economy;
    economy.currentCatalog = {
        Catalogued("cash_a", "Cash", R"({"DefaultProduct": "promo"})", Bundle({}, {{"CM", 500}, {"XX", 7}})),
        Catalogued("cash_b", "Cash", "not json", Bundle({}, {{"DM", 40}, {"CM", 9}})),
        Catalogued("cash_c", "Cash"),
    };
    economy.MapEconomyCash({Sold("cash_a", {{"DM", 5}}), Sold("cash_b"), Sold("cash_c"), Sold("cash_missing")});
    ASSERT_EQ(economy.cashList.size(), 4u);
    // Covers the first two entries alone. The other two have no currency table or no catalogue
    // item, so they stay in the list with no pack item and are checked separately below.
    const std::vector<std::uint32_t> amounts{500, 40};
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        ASSERT_EQ(economy.cashList[i]->EconomyItemList->size(), 1u) << i;
        auto cash = M::AsEconomyKind<M::EconomyCash>(economy.cashList[i]->EconomyItemList->front());
        ASSERT_TRUE(cash);
        EXPECT_EQ(cash->economyCashData->Amount, amounts[i]);
        EXPECT_EQ(cash->CashName, economy.cashList[i]->DisplayName);
    }
    EXPECT_EQ(economy.cashList[0]->EconomyBundleData->DefaultProduct, "promo");
    // The custom data "not json" costs the entry its bundle data but not its pack item, which is
    // read from the bundle's currencies. Data that cannot be read is thus no reason to lose the
    // entry.
    EXPECT_EQ(economy.cashList[1]->EconomyBundleData->DefaultProduct, "") << "unreadable bundle data: the defaults";
    EXPECT_TRUE(economy.cashList[2]->EconomyItemList->empty()) << "no currency table: no pack item";
    EXPECT_EQ(economy.cashList[2]->ImageUrl, "cash_c.png");
    EXPECT_FALSE(economy.cashList[3]->DisplayName.has_value()) << "not in the catalogue: no name, image or data";
}

// Of five ids, ghost is unknown and paint_a has a class that bundles do not take, which leaves a
// truck, the no-ads item and a character. Of four currencies, XX is dropped, which leaves TC 3, CM
// 100 and DM 2. That makes six items, and the RM price of the offer is not one of them.
TEST(EconomyMapping, BundlesListTheirItemsBeforeTheirCurrencies) {
    Jov::PF_Economy economy;
    economy.currentCatalog = {
        Catalogued("offer", "SpecialOffer", OfferData(2099, 12, 31),
                   Bundle({"truck_a", "ghost", "paint_a", "noads", "driver"}, {{"TC", 3}, {"XX", 1}, {"CM", 100}, {"DM", 2}})),
        Catalogued("truck_a", "Truck"),
        Catalogued("paint_a", "Paint"),
        Catalogued("noads", "BoostNoAds"),
        Catalogued("driver", "Character"),
    };
    economy.MapEconomyProPack({Sold("offer", {{"RM", 999}})});
    ASSERT_EQ(economy.proPackList.size(), 1u);
    const auto& items = *economy.proPackList[0]->EconomyItemList;
    ASSERT_EQ(items.size(), 6u) << "unknown ids, other classes and other currency codes add nothing";
    EXPECT_TRUE(M::IsEconomyKind<M::EconomyTruck>(items[0]));
    EXPECT_TRUE(M::IsEconomyKind<M::EconomyNoAds>(items[1]));
    EXPECT_TRUE(M::IsEconomyKind<M::EconomyCharacter>(items[2]));
    auto coins = M::AsEconomyKind<M::EconomyTruckCoin>(items[3]);
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->economyTruckCoinData->Amount, 3u);
    EXPECT_EQ(coins->TruckCoinName, "offer name") << "currencies carry the bundle's own name";
    EXPECT_EQ(M::AsEconomyKind<M::EconomyCash>(items[4])->economyCashData->Amount, 100u);
    EXPECT_EQ(M::AsEconomyKind<M::EconomyDiamond>(items[5])->economyDiamondData->Amount, 2u);
    EXPECT_EQ(economy.proPackList[0]->EconomyBundleData->LastConsumeDate->Year, 2099);
}

// First maps two wheels, one with drop tables and one without, then adds prizes to the first by
// id, as the class of each catalogue item directs.
TEST(EconomyMapping, PrizesAreAddedByTheirCatalogueClass) {
    Jov::PF_Economy economy;
    economy.currentCatalog = {
        Catalogued("wheel", "LuckyWheel", std::nullopt, Bundle({}, {}, {"table_1", "table_2"})),
        Catalogued("plain_wheel", "LuckyWheel"),
        Catalogued("truck_a", "Truck"),
        Catalogued("driver", "Character"),
        Catalogued("cash_1k", "Cash", std::nullopt, Bundle({}, {{"CM", 1000}})),
        Catalogued("dm_5", "Diamond", std::nullopt, Bundle({}, {{"DM", 5}})),
        Catalogued("tc_2", "TruckCoin", std::nullopt, Bundle({}, {{"TC", 2}})),
        Catalogued("noads", "BoostNoAds"),
        Catalogued("paint_a", "Paint"),
    };
    economy.MapEconomyLucky({Sold("wheel", {}), Sold("plain_wheel", {})});
    ASSERT_EQ(economy.luckyList.size(), 2u);
    EXPECT_TRUE(economy.luckyReady);
    EXPECT_EQ(economy.luckyList[0]->economyLuckyData->TableId, "table_1") << "the first drop table";
    ASSERT_TRUE(economy.luckyList[1]->economyLuckyData) << "every entry carries draw data";
    // A wheel without a bundle still gets a data object with an empty table id, so a reader can
    // follow economyLuckyData without a null check.
    EXPECT_EQ(economy.luckyList[1]->economyLuckyData->TableId, "");

    // A reference to the entry in luckyList, so the helper adds the prizes to the bundle that the
    // economy itself holds.
    auto& wheel = economy.luckyList[0];
    for (const char* id : {"truck_a", "driver", "cash_1k", "dm_5", "tc_2", "noads", "paint_a", "ghost"})
        economy.MapIEconomyItemHelper(wheel, id);
    const auto& prizes = *wheel->DropTableItemList;
    // Eight ids go in and six prizes come out in the same order: paint_a has a class that is no
    // prize, and ghost is not in the catalogue.
    ASSERT_EQ(prizes.size(), 6u) << "other classes and ids missing from the catalogue add nothing";
    EXPECT_TRUE(M::IsEconomyKind<M::EconomyTruck>(prizes[0]));
    EXPECT_TRUE(M::IsEconomyKind<M::EconomyCharacter>(prizes[1]));
    EXPECT_EQ(M::AsEconomyKind<M::EconomyCash>(prizes[2])->economyCashData->Amount, 1000u);
    EXPECT_EQ(M::AsEconomyKind<M::EconomyDiamond>(prizes[3])->economyDiamondData->Amount, 5u);
    EXPECT_EQ(M::AsEconomyKind<M::EconomyTruckCoin>(prizes[4])->economyTruckCoinData->Amount, 2u);
    EXPECT_TRUE(M::IsEconomyKind<M::EconomyNoAds>(prizes[5]));
}

// The special offers are mapped before the trucks and both sell truck_a, yet store_truck is the
// answer. The order of search is therefore fixed in the lookup and does not follow the order in
// which the lists were filled.
TEST(EconomyMapping, TheStoreOfAnItemIsTheFirstListInSearchOrderThatSellsIt) {
    Jov::PF_Economy economy;
    economy.currentCatalog = {Catalogued("truck_a", "Truck")};
    economy.MapEconomySpecialOffer({Sold("truck_a"), Sold("offer_only")});
    economy.MapEconomyTruck({Sold("truck_a")});
    // house_a has no catalogue item, but its entry keeps the store's id, and that is enough for
    // the lookup below to find it.
    economy.MapHouse({Sold("house_a")});
    EXPECT_EQ(economy.FindStoreId("truck_a"), "store_truck");
    EXPECT_EQ(economy.FindStoreId("house_a"), "store_house");
    EXPECT_EQ(economy.FindStoreId("nowhere"), "");
    EXPECT_EQ(economy.FindStoreId("TRUCK_A"), "") << "ids compare exactly";
}

TEST(EconomyMapping, OfferExpiry) {
    // A fixed present of 15 June 2030 at 12:00. The cases place their dates an hour before it,
    // exactly on it or well after it, which real time would not allow.
    const auto now = Date(2030, 6, 15, 12)->ToDateTime();
    // An offer carries the last date for everyone, a record the end of this player's own window.
    // Both lists may name the same id, and kept holds the ids that must remain, in order.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, M::Shared<M::JovTimeData>>> offers;  // id, last consume date
        std::vector<std::pair<std::string, M::Shared<M::JovTimeData>>> records;  // id, available time
        std::vector<std::string> kept;
    };
    // The two limits treat equality differently. A window must end after now, so one ending at
    // 12:00 is over, while a last date of exactly 12:00 still counts. With a record, both limits
    // have to hold. In the last case o1 and o4 fall to their 2029 dates and o3 to its record of 1
    // January 2030, although its own date is 2031, leaving o2 and o5.
    const std::vector<Case> cases{
        // A record's available time is the end of the player's window.
        {"a window still open keeps the offer", {{"a", Date(2099, 12, 31)}}, {{"a", Date(2030, 6, 18, 12)}}, {"a"}},
        {"a window that ends now removes it", {{"a", Date(2099, 12, 31)}}, {{"a", Date(2030, 6, 15, 12)}}, {}},
        {"a window that ended removes it", {{"a", Date(2099, 12, 31)}}, {{"a", Date(2030, 6, 15, 11)}}, {}},
        {"an open window does not outlive the last date", {{"a", Date(2030, 6, 15, 11)}}, {{"a", Date(2031, 1, 1)}}, {}},
        {"no record: a last date equal to now stays", {{"a", Date(2030, 6, 15, 12)}}, {}, {"a"}},
        {"no record: a last date before now goes", {{"a", Date(2030, 6, 15, 11)}}, {}, {}},
        {"three expired out of five leave the two others in order",
         {{"o1", Date(2029, 1, 1)}, {"o2", Date(2031, 1, 1)}, {"o3", Date(2031, 1, 1)}, {"o4", Date(2029, 1, 1)},
          {"o5", Date(2031, 1, 1)}},
         {{"o3", Date(2030, 1, 1)}},
         {"o2", "o5"}},
    };
    for (const Case& c : cases) {
        Jov::PF_Economy economy;
        // Replaces the clock before the refresh, so the comparison uses the fixed moment and the
        // result does not depend on the day the test runs.
        economy.utcNow = [now] { return now; };
        for (const auto& [id, last] : c.offers) {
            auto offer = std::make_shared<M::EconomyBundle<M::IEconomyItem>>(id, std::nullopt);
            offer->EconomyBundleData = std::make_shared<M::EconomyBundleData>();
            offer->EconomyBundleData->LastConsumeDate = last;
            economy.specialOfferList.push_back(offer);
        }
        M::ProfileBundle bundle;
        for (const auto& [id, until] : c.records) {
            auto record = std::make_shared<M::ProfileBundleData>();
            record->BundleId = id;
            record->AvailableTime = until;
            bundle.profileBundleDataList->push_back(record);
        }
        // Removes from specialOfferList in place. Expired neighbours such as o3 and o4 are the
        // case to watch when changing it, because removing one entry moves the next into its
        // position.
        economy.RefreshBundleTime(bundle);
        EXPECT_EQ(Ids(economy.specialOfferList), c.kept) << c.name;
    }
}

TEST_F(EconomyTest, QuickRefreshesListTheOffersOnceAndKeepExpiredOffersOut) {
    ASSERT_TRUE(LoadCatalogue());
    Jov::PF_Economy& economy = Economy();
    ASSERT_EQ(Ids(economy.specialOfferList),
              (std::vector<std::string>{"zanvo_bundle_so_scania_world", "zanvo_bundle_so_voldo_world"}));
    // The player's window for the first offer is over: its profile record arrived before the store answer.
    auto bundle = std::make_shared<M::ProfileBundle>();
    auto record = std::make_shared<M::ProfileBundleData>();
    record->BundleId = "zanvo_bundle_so_scania_world";
    record->AvailableTime = Date(2000, 1, 1);
    bundle->profileBundleDataList->push_back(record);
    // Set before the refreshes are sent, so the record is there when the store answer is mapped
    // and the new list has to be filtered against it.
    manager->pfProfile.profileBundle = bundle;

    // Both requests go out with no step between them, so neither has been answered when the second
    // is sent. If each answer added to the list, the remaining offer would be shown twice.
    economy.RefreshBundle();
    economy.RefreshBundle();
    ASSERT_TRUE(StepUntil([&] { return PlayFabSdk::Current().PendingCount() == 0; }));
    Step();
    EXPECT_EQ(Ids(economy.specialOfferList), std::vector<std::string>{"zanvo_bundle_so_voldo_world"})
        << "built once from the latest answer, then filtered";

    platform::backend::PlayFabError refused;
    refused.ErrorCode = platform::backend::PlayFabErrorCode::ServiceUnavailable;
    // The refusal applies to the next store read, which is the refresh below. The offers may
    // therefore be replaced when an answer arrives, but not cleared when the request is sent.
    PlayFabSdk::Current().FailNextCall("GetStoreItems", refused);
    economy.RefreshBundle();
    ASSERT_TRUE(StepUntil([&] { return !heard->errors.empty(); }));
    EXPECT_EQ(heard->errors.back(), "storeId store_special_offer");
    EXPECT_EQ(Ids(economy.specialOfferList), std::vector<std::string>{"zanvo_bundle_so_voldo_world"})
        << "a failed refresh keeps the offers shown";
}

TEST_F(EconomyTest, AdRewardGrantsAreClassifiedByTheirCatalogueItem) {
    Jov::PlayFabManager* backend = Backend();
    // The inventory looks up the class of a granted item in the economy's catalogue, so the
    // catalogue is filled by hand here and no sign-in or store read is needed.
    backend->pfEconomy.currentCatalog = {Catalogued("truck_a", "Truck"), Catalogued("driver", "Character"),
                                         Catalogued("noads", "BoostNoAds"), Catalogued("spin", "LuckyWheelSpin")};
    const auto granted = [](const std::string& id, const std::string& instance) {
        platform::backend::AdRewardItemGranted item;
        item.ItemId = id;
        item.ItemInstanceId = instance;
        item.DisplayName = id + " name";
        return item;
    };
    Jov::PF_Inventory& inventory = backend->pfInventory;
    // Six grants lead to one truck, one character and one spin. The second t1 repeats an instance
    // already held, ghost has no catalogue item to give it a class, and noads leaves no record in
    // its list.
    inventory.MapInventoryGranted({granted("truck_a", "t1"), granted("driver", "c1"), granted("noads", "n1"),
                                   granted("spin", "s1"), granted("ghost", "g1"), granted("truck_a", "t1")});
    ASSERT_EQ(inventory.truckList.size(), 1u) << "the same instance twice is held once";
    EXPECT_EQ(inventory.truckList[0]->TruckName, "truck_a name");
    ASSERT_TRUE(inventory.truckList[0]->inventoryTruckData);
    // A grant carries no custom data, yet the truck gets a data object, whose paint instance is
    // either absent or empty.
    EXPECT_FALSE(inventory.truckList[0]->inventoryTruckData->PaintInstanceId.value_or("").size()) << "default data";
    EXPECT_EQ(inventory.characterList.size(), 1u);
    EXPECT_EQ(inventory.luckySpinList.size(), 1u);
    EXPECT_TRUE(inventory.inventoryBoostNoAdsList.empty()) << "an ad's boost is not a record";
}

}  // namespace
