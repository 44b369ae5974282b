/*
 * Builds a small, self-consistent game catalogue in code and runs the backend service over it
 * inside the test process. MinimalSeed fills the content, TestServiceOptions adds the clock and
 * the public keys, and ServiceFixture::Rebuild joins them into a service. Tests then reach the
 * service through Call, or through Ok when they expect success. Ids are plain strings repeated
 * across the catalogue, stores, drop table and placements, so renaming one means changing it in
 * each place.
 */
#include "support/backend/BackendFixture.h"

#include "platform/backend/service/Database.h"

namespace backend_testing {
namespace {

using platform::backend::service::AdPlacement;
using platform::backend::service::AdReward;
using platform::backend::service::CatalogueBundle;
using platform::backend::service::CatalogueItem;
using platform::backend::service::CurrencyAmount;
using platform::backend::service::DropTable;
using platform::backend::service::Store;
using platform::backend::service::StoreItem;

// The two defaults describe a plain item: custom data that is JSON null, and no bundle.
CatalogueItem Item(std::string id, std::string itemClass, Json customData = nullptr,
                   std::optional<CatalogueBundle> bundle = std::nullopt) {
    CatalogueItem item;
    item.itemId = std::move(id);
    item.itemClass = std::move(itemClass);
    // The id parameter has already been moved from, so the name is copied from the item's own
    // field.
    item.displayName = item.itemId;
    item.customData = std::move(customData);
    item.bundle = std::move(bundle);
    return item;
}

// Trucks differ only in their region. The paint and front line ids named here are also catalogue
// items, so they must change together. The stance values are strings while Torque and Comfort are
// numbers; keep the types when editing.
Json TruckData(const char* region) {
    return Json{{"PaintId", "paint_ffffff_solid_015"}, {"FrontLineId", "rim_front_line_000"}, {"WindowTintId", ""},
                {"HornId", ""},  {"LedId", ""},  {"InteriorId", ""},  {"VinylId", ""},
                {"Torque", 1000}, {"Comfort", 50}, {"TuningStanceHeight", "0.04"}, {"TuningStanceCamber", "0"},
                {"RimDefaultColor", "FFFFFF"}, {"InteriorDefaultColor", "000000"}, {"CompanyType", "None"},
                {"RegionTypeList", Json::array({region})}};
}

// Repeats the ids of the three trucks in the catalogue; each paint and rim line below carries this
// list.
Json TruckList() { return Json::array({"truck_a_000", "truck_b_001", "truck_c_002"}); }

StoreItem Priced(std::string id, std::vector<CurrencyAmount> prices) { return {std::move(id), std::move(prices)}; }

// A reward pays in currencies, in items, or in both; the watch-to-earn placements below use the
// first form and the lucky wheel placement the second.
AdReward Reward(std::string id, std::string name, int weight, std::vector<CurrencyAmount> currencies,
                std::vector<std::string> items = {}) {
    return {std::move(id), std::move(name), weight, std::move(currencies), std::move(items)};
}

}  // namespace

// Each call builds a new object, so a test that edits its seed can't affect the seed of another.
std::shared_ptr<SeedContent> MinimalSeed() {
    auto seed = std::make_shared<SeedContent>();
    auto& config = seed->config;
    config.starterTruckItemId = "truck_a_000";
    config.starterCharacterItemIds = {"character_male_000", "character_female_000"};
    config.starterBalances = {{"CM", 30000}, {"DM", 20}, {"TC", 0}};
    config.starterGameTime = {{"Hour", 8}, {"Day", 1}, {"Month", 1}, {"Year", 2024}};
    config.uniqueItemClasses = {"Truck", "Character", "BoostNoAds", "SpecialOffer", "ProPack", "House"};
    config.editCurrencyMaxPerCall = {{"CM", 1000000}, {"DM", 5}, {"TC", 1000}};
    config.stancePrice = {{"CM", 2000}};
    config.receiptPackageName = "com.example.trucks";
    config.hubEnabled = true;
    config.hubBaseUrl = "inproc://hub";

    auto& items = seed->catalogue;
    items.push_back(Item("truck_a_000", "Truck", TruckData("Europe")));
    items.push_back(Item("truck_b_001", "Truck", TruckData("America")));
    items.push_back(Item("truck_c_002", "Truck", TruckData("Asia")));
    // A braced list in which each element is a pair starting with a string becomes a JSON object,
    // so this is an object with three keys.
    items.push_back(Item("paint_ffffff_solid_015", "Paint",
                         {{"ColorHexCode", "FFFFFF"}, {"PaintType", "Solid"}, {"truckList", TruckList()}}));
    items.push_back(Item("paint_ff0000_metallic_001", "Paint",
                         {{"ColorHexCode", "FF0000"}, {"PaintType", "Metallic"}, {"truckList", TruckList()}}));
    items.push_back(Item("rim_front_line_000", "RimFrontLine", {{"ColorHexCode", "FFFFFF"}, {"truckList", TruckList()}}));
    items.push_back(Item("rim_front_line_001", "RimFrontLine", {{"ColorHexCode", "C0C0C0"}, {"truckList", TruckList()}}));
    for (const char* id : {"character_male_000", "character_female_000", "character_male_001"})
        items.push_back(Item(id, "Character", {{"ClassType", "None"}, {"skillList", Json::array()}}));
    // The three parts of a bundle are filled, in order, with item ids, currency amounts and drop
    // table ids; here only the amounts are given, 100 DM.
    items.push_back(Item("zanvo_diamond_100", "Diamond", nullptr, CatalogueBundle{{}, {{"DM", 100}}, {}}));
    items.push_back(Item("zanvo_cash_50k", "Cash", nullptr, CatalogueBundle{{}, {{"CM", 50000}}, {}}));
    items.push_back(Item("cash_25k", "Cash", nullptr, CatalogueBundle{{}, {{"CM", 25000}}, {}}));
    items.push_back(Item("diamond_100", "Diamond", nullptr, CatalogueBundle{{}, {{"DM", 100}}, {}}));
    items.push_back(Item("boost_no_ads", "BoostNoAds"));
    // Wraps the truck in a bundle, which is the id that the drop table and the lucky wheel
    // placement hand out.
    items.push_back(Item("truck_b_001_bundle", "Bundle", nullptr, CatalogueBundle{{"truck_b_001"}, {}, {}}));
    items.push_back(Item("zanvo_pro_pack", "ProPack",
                         {{"DefaultProduct", ""}, {"ConsumableType", "None"}, {"LastConsumeDate", nullptr},
                          {"AvailabilityMinute", 0}, {"FirstFreeItemId", ""}},
                         CatalogueBundle{{"boost_no_ads"}, {{"CM", 50000}, {"DM", 100}}, {}}));
    // The wheel holds no fixed contents, just the id of the drop table defined further down.
    items.push_back(Item("lucky_wheel_main", "LuckyWheel", nullptr, CatalogueBundle{{}, {}, {"lucky_wheel_table_main"}}));
    items.push_back(Item("zanvo_lucky_spin_20", "LuckyWheelSpin", {{"UsageCount", 20}}));

    seed->stores.push_back(Store{"store_truck",
                                 {Priced("truck_a_000", {{"CM", 10000}}), Priced("truck_b_001", {{"DM", 50}}),
                                  Priced("truck_c_002", {{"RM", 499}})}});
    // The metallic paint is the one store entry with prices in two currencies, 1500 CM and 3 DM,
    // which makes it the entry for testing a choice of currency.
    seed->stores.push_back(Store{"store_paint",
                                 {Priced("paint_ffffff_solid_015", {{"CM", 500}}),
                                  Priced("paint_ff0000_metallic_001", {{"CM", 1500}, {"DM", 3}})}});
    seed->stores.push_back(Store{"store_rim_front_line",
                                 {Priced("rim_front_line_000", {{"CM", 500}}), Priced("rim_front_line_001", {{"DM", 4}})}});
    seed->stores.push_back(Store{"store_shop_character", {Priced("character_male_001", {{"DM", 30}})}});
    seed->stores.push_back(Store{"store_shop_diamond", {Priced("zanvo_diamond_100", {{"RM", 199}})}});
    seed->stores.push_back(Store{"store_shop_cash", {Priced("zanvo_cash_50k", {{"DM", 10}})}});
    seed->stores.push_back(Store{"store_pro_pack", {Priced("zanvo_pro_pack", {{"RM", 999}})}});
    // The wheel is listed with an empty price list, unlike the entries of the other stores.
    seed->stores.push_back(Store{"store_lucky", {Priced("lucky_wheel_main", {})}});
    seed->stores.push_back(Store{"store_lucky_spin", {Priced("zanvo_lucky_spin_20", {{"RM", 299}})}});

    // The weights 1, 30 and 20 add up to 51. The plc_lucky placement below repeats the same ids
    // and weights, so change both if they are to stay equal.
    seed->dropTables.push_back(
        DropTable{"lucky_wheel_table_main", "truck_b_001",
                  {{"truck_b_001_bundle", 1}, {"cash_25k", 30}, {"diamond_100", 20}}});

    seed->adAppId = "MAVO3-Android";
    const char* ladder[][3] = {{"plc_we_0", "reward_cash_5000", "CM"},
                               {"plc_we_1", "reward_diamond_5", "DM"},
                               {"plc_we_2", "reward_cash_15000", "CM"},
                               {"plc_we_3", "reward_diamond_15", "DM"}};
    // Runs parallel to the ladder rows. For i = 2 the loop makes placement plc_we_2, named
    // watch_earn_2_android, with one reward of 15000 CM. A new rung needs a row in both arrays and
    // a higher loop bound.
    const std::int64_t amounts[] = {5000, 5, 15000, 15};
    for (int i = 0; i < 4; ++i)
        seed->placements.push_back(AdPlacement{ladder[i][0], "watch_earn_" + std::to_string(i) + "_android",
                                               {Reward(ladder[i][1], ladder[i][1], 1, {{ladder[i][2], amounts[i]}})},
                                               std::nullopt});
    seed->placements.push_back(AdPlacement{"plc_lucky", "lucky_wheel_android",
                                           {Reward("truck_b_001_bundle", "truck_b_001_bundle", 1, {}, {"truck_b_001_bundle"}),
                                            Reward("cash_25k", "cash_25k", 30, {}, {"cash_25k"}),
                                            Reward("diamond_100", "diamond_100", 20, {}, {"diamond_100"})},
                                           std::nullopt});
    // The last field is 5 here, while the five placements above leave it unset.
    seed->placements.push_back(AdPlacement{"plc_pro_pack", "pro_pack_android",
                                           {Reward("reward_cash_1000", "reward_cash_1000", 1, {{"CM", 1000}})}, 5});

    // The values are JSON documents kept as text, not Json objects, so a typo inside them is not
    // caught when the seed is built.
    seed->titleData = {
        {"AdRule", R"({"WatchToEarnRuleData":{"AdResetMinute":30},"LuckyWheelRuleData":{"AdResetMinute":45}})"},
        {"TimeData", R"({"DayLengthInMinutes":24,"SunsetTime":20,"SunriseTime":6})"},
    };
    seed->news = Json::array();
    return seed;
}

platform::backend::service::ServiceOptions TestServiceOptions(std::shared_ptr<const SeedContent> seed,
                                                              const TestKeys& keys, TestClock& clock) {
    platform::backend::service::ServiceOptions options;
    options.seed = std::move(seed);
    // The function captures the address of the clock, so the clock must outlive the service and
    // stay where it is; advancing it later changes the time the service sees.
    options.clock = clock.Function();
    // A constant, so each service built here is given the same draw seed.
    options.drawSeed = 7;
    // Only the public halves are handed over, by way of PEM text. The test keeps the private keys
    // to sign with, and the foreign key is not passed on at all.
    options.receiptKey = std::make_shared<const platform::crypto::Ed25519PublicKey>(
        *platform::crypto::Ed25519PublicKey::FromPem(keys.receiptKey.PublicPem()));
    options.signInKey = std::make_shared<const platform::crypto::Ed25519PublicKey>(
        *platform::crypto::Ed25519PublicKey::FromPem(keys.signInKey.PublicPem()));
    options.hubSecret = "test-hub-secret-0123456789-0123456789-0123456789";
    return options;
}

// The clock and keys are declared before the service in the class, so they are ready when this
// body runs and are destroyed after the service that uses them.
ServiceFixture::ServiceFixture() { Rebuild(); }

// The edit runs before the service is built, so the service starts from the changed seed. The
// clock and keys are kept: time that a test has already advanced stays advanced.
void ServiceFixture::Rebuild(const std::function<void(SeedContent&)>& editSeed) {
    auto seed = MinimalSeed();
    if (editSeed) editSeed(*seed);
    service_ = std::make_unique<BackendService>(TestServiceOptions(seed, keys, clock));
    // Tickets were issued by the service just replaced, so their player ids are dropped with it.
    players_.clear();
    // On failure the message shows the first seed error, which is where to look after a bad edit.
    EXPECT_TRUE(service_->Available()) << (service_->SeedErrors().empty() ? "" : service_->SeedErrors().front());
}

// Remembers the player id under the returned ticket, which is what lets PlayerIdOf answer without
// asking the service.
std::string ServiceFixture::SignIn(const std::string& deviceId) {
    const Json result = Ok("", "LoginWithAndroidDeviceID", {{"AndroidDeviceId", deviceId}, {"CreateAccount", true}});
    const std::string ticket = result["AuthenticationContext"]["ClientSessionTicket"].get<std::string>();
    players_[ticket] = result["PlayFabId"].get<std::string>();
    return ticket;
}

// A ticket that SignIn did not return since the last Rebuild gives an empty string, not a test
// failure.
std::string ServiceFixture::PlayerIdOf(const std::string& ticket) const {
    auto it = players_.find(ticket);
    return it == players_.end() ? std::string() : it->second;
}

ServiceAnswer ServiceFixture::Call(const std::string& ticket, const std::string& name, const Json& body) {
    // The service takes the name before the ticket, the reverse of this method; both are strings,
    // so a swap would still compile.
    return service_->Handle(name, ticket, body);
}

Json ServiceFixture::Ok(const std::string& ticket, const std::string& name, const Json& body) {
    ServiceAnswer answer = Call(ticket, name, body);
    // The check doesn't end the test, so after a failure the caller still receives the error body.
    EXPECT_EQ(answer.code, 200) << name << ": " << answer.body.dump();
    return answer.body;
}

// Gives 0 for success. A failure whose body has no errorCode gives -1, so it can't be mistaken for
// success.
int ServiceFixture::ErrorCodeOf(const ServiceAnswer& answer) {
    return answer.code == 200 ? 0 : answer.body.value("errorCode", -1);
}

}  // namespace backend_testing
