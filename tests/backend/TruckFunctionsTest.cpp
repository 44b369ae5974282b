// The truck cloud functions through the game's SDK: upgrades, stance, equipping and buying parts, truck set-up.
#include <functional>
#include <string>
#include <vector>

#include "backend/support/FunctionFixture.h"
#include "models/customize/CustomizeBarData.h"
#include "models/customize/CustomizeDataRequest.h"
#include "models/customize/CustomizeHornData.h"
#include "models/customize/CustomizeInventoryBarData.h"
#include "models/customize/CustomizeInventoryDataRequest.h"
#include "models/customize/CustomizeInventoryHornData.h"
#include "models/customize/CustomizeInventoryLedData.h"
#include "models/customize/CustomizeInventoryRimData.h"
#include "models/customize/CustomizeInventoryVinylData.h"
#include "models/customize/CustomizePaintData.h"
#include "models/customize/CustomizeRimData.h"
#include "models/customize/TruckCustomizeBuyShopListDataRequest.h"
#include "models/customize/TruckCustomizeInventoryShopListDataRequest.h"
#include "models/economy/CurrencyCode.h"
#include "models/economy/JovCurrency.h"
#include "models/functions/LuckyItemDataTruckResponse.h"
#include "models/functions/TruckDataControlResponse.h"
#include "models/functions/TruckDataResponse.h"
#include "models/inventory/InventoryBarBull.h"
#include "models/inventory/InventoryHorn.h"
#include "models/inventory/InventoryHornData.h"
#include "models/inventory/InventoryInterior.h"
#include "models/inventory/InventoryInteriorData.h"
#include "models/inventory/InventoryLed.h"
#include "models/inventory/InventoryLedData.h"
#include "models/inventory/InventoryPaint.h"
#include "models/inventory/InventoryPaintData.h"
#include "models/inventory/InventoryRimFrontLine.h"
#include "models/inventory/InventoryRimFrontLineData.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/inventory/InventoryVinyl.h"
#include "models/inventory/InventoryVinylData.h"
#include "models/inventory/InventoryWindowTint.h"
#include "models/inventory/InventoryWindowTintData.h"
#include "models/json/ModelJson.h"
#include "platform/backend/service/TruckRoutines.h"

namespace backend_testing {
namespace {

namespace m = MAVO3::Server::Domain::Models;
using platform::backend::GetUserInventoryRequest;
using platform::backend::GetUserInventoryResult;
using platform::backend::PurchaseItemRequest;
using platform::backend::PurchaseItemResult;

// The second truck, for cases that need a real catalogue id other than kTruck. Its price matters
// to BareTruck, which sends 25000 for whatever id is not kTruck, so a third truck at another price
// would need its own branch there.
constexpr const char* kOtherTruck = "truck_hyundai_trago_003";  // CM 25000

// A request as the game writes it.
m::Shared<m::JovCurrency> Price(m::CurrencyCode code, std::uint32_t amount) {
    auto price = std::make_shared<m::JovCurrency>();
    price->CurrencyCode = code;
    price->Amount = amount;
    return price;
}

// Wraps a copy of the entry in a shared pointer and appends it, so the caller may go on using its
// own entry. E is deduced from both arguments, so an entry of the wrong type for the list does not
// compile. The list is used without a check and must already exist.
template <class E>
void Put(m::List<m::Shared<E>>& list, E entry) {
    list->push_back(std::make_shared<E>(std::move(entry)));
}

// Fixture for the truck functions. Each test starts as "truck-player" with full balances, gets its
// trucks and parts through the same purchase and set-up calls the game makes, and then compares
// replies with the inventory read back from the service.
class TruckFunctionsTest : public FunctionFixture {
protected:
    void SetUp() override { SignInAs("truck-player"); }

    // Makes the given player the current one and fills up the balances on each call, not only the
    // first. Coming back to "truck-player" therefore puts CM at 1000000 again, whatever was spent
    // before, and a test that counts money after such a switch has to start from that amount or
    // set its own.
    void SignInAs(const std::string& device) {
        player = SignIn(device);
        SetBalance("CM", 1000000);
        SetBalance("DM", 1000);
    }

    // Buys a catalogue item with game currency and returns the first instance the purchase lists.
    std::string Buy(const std::string& storeId, const std::string& itemId, const std::string& code,
                    std::uint32_t price) {
        // The price goes along with the request and has to be the store's. If the result lists no
        // item, the empty string comes back without a failure here, and the test shows it only
        // when it uses the id.
        PurchaseItemRequest request;
        request.ItemId = itemId;
        request.Currency = code;
        request.Price = price;
        request.CatalogueVersion = "main";
        request.StoreId = storeId;
        const auto result = Sdk<PurchaseItemRequest, PurchaseItemResult>("PurchaseItem", request);
        return result.Items.empty() ? std::string() : result.Items.front().ItemInstanceId;
    }

    // Buys a truck without setting it up, so no factory parts are fitted yet. Tests that look at
    // the set-up itself start here; the others use FittedTruck.
    std::string BareTruck(const std::string& itemId = kTruck) {
        return Buy("store_truck", itemId, "CM", itemId == kTruck ? 20000 : 25000);
    }

    // Buys a truck and runs the set-up that gives it its factory parts. Only the purchase costs
    // money, 20000 CM for kTruck. The check is an EXPECT, so the id is returned even when the
    // set-up is refused.
    std::string FittedTruck(const std::string& itemId = kTruck) {
        const std::string truck = BareTruck(itemId);
        EXPECT_EQ(ErrorType(Run("OnTruckPurchasedFunction", {{"ItemInstanceId", truck}, {"ItemId", itemId}})), "");
        return truck;
    }

    // A fitted truck and a horn of another player; the test goes on as its own player.
    std::pair<std::string, std::string> OthersTruckAndHorn() {
        // The other player has to be signed in while buying, since purchases go to the current
        // player. The braces evaluate left to right, so the truck is bought before the horn. Both
        // sign-ins fill up balances, so the caller returns with 1000000 CM and 1000 DM.
        SignInAs("other-player");
        std::pair<std::string, std::string> theirs{FittedTruck(), Buy("store_horn", "horn_001", "CM", 2000)};
        SignInAs("truck-player");
        return theirs;
    }

    // Asks the service anew on each call, so a comparison sees what is stored now and not what an
    // earlier reply said.
    GetUserInventoryResult Inventory() { return Sdk<GetUserInventoryRequest, GetUserInventoryResult>("GetUserInventory", {}); }
    // Everything a refused call must leave as it was.
    std::string State() { return Json(Inventory()).dump(); }

    // Reads one custom data value of one item. An unknown instance, an item without custom data
    // and a missing key all give the empty string, so an expectation should compare with a value
    // that is known not to be empty.
    std::string Data(const std::string& instanceId, const std::string& key) {
        // The loop's range is a member of the returned result, which keeps the whole temporary
        // alive until the loop ends. The value is copied out on return, before the result goes
        // away.
        for (const auto& item : Inventory().Items)
            if (item.ItemInstanceId == instanceId && item.CustomData)
                if (const std::string* value = item.CustomData->Find(key)) return *value;
        return "";
    }

    // Parts and trucks point at each other: the truck's data holds the fitted part's instance id
    // under the slot key, and the part's data holds the truck's instance id under "Truck". A part
    // that is replaced loses the first link but keeps the second.
    std::string FittedPart(const std::string& truck, const std::string& slotKey) { return Data(truck, slotKey); }

    // The size check and the three lookups together mean exactly CM, DM and TC, with nothing
    // extra. A failing ASSERT leaves only this helper, and the test that called it goes on.
    static void ExpectThreeBalances(const m::AzureResponse& reply) {
        ASSERT_TRUE(reply.inventoryVirtualCurrency.has_value());
        EXPECT_EQ(reply.inventoryVirtualCurrency->size(), 3u);
        for (const char* code : {"CM", "DM", "TC"}) EXPECT_NE(reply.inventoryVirtualCurrency->Find(code), nullptr) << code;
    }

    // Id of the player signed in last. The grant test needs it to build a call context by hand.
    std::string player;

    // One way to spoil a valid request, and the error kind it must give. An edit that does nothing
    // is for cases where the request is fine and the player's state is the reason, such as a
    // balance of 1999 for a price of 2000.
    struct Refusal {
        const char* what;
        std::function<void(Json&)> edit;  // applied to a valid request
        const char* errorType;
    };
    // Each case is refused with its kind and changes nothing.
    void ExpectRefusals(const std::string& function, const Json& valid, const std::vector<Refusal>& cases) {
        for (const Refusal& refusal : cases) {
            SCOPED_TRACE(refusal.what);
            // A fresh copy for each case, so edits do not add up and each refusal has one cause.
            Json request = valid;
            refusal.edit(request);
            // Taken anew for each case. If one case does change something, the cases after it are
            // still judged against the state they started from.
            const std::string before = State();
            EXPECT_EQ(ErrorType(Run(function, request)), refusal.errorType);
            EXPECT_EQ(State(), before);
        }
    }
};

TEST_F(TruckFunctionsTest, TruckSetUpFitsTheFactoryPartsOnceWithTheirColours) {
    // A bare truck, because the reply to the first set-up is what is examined; FittedTruck would
    // have used it up.
    const std::string truck = BareTruck();
    const auto fitted = Reply<m::TruckDataResponse>(
        Run("OnTruckPurchasedFunction", {{"ItemInstanceId", truck}, {"ItemId", kTruck}}));
    ExpectThreeBalances(*fitted);
    EXPECT_EQ(fitted->ItemInstanceId, truck);
    // ASSERT and not EXPECT, since the lines below dereference these parts.
    ASSERT_TRUE(fitted->paint && fitted->rimFrontLine && fitted->interior && fitted->windowTint && fitted->led &&
                fitted->vinyl && fitted->horn);
    const m::InventoryTruckData& data = *fitted->inventoryTruckData;
    // The reply names each part twice, as an id in the truck's record and as the item itself, and
    // the two have to agree or the game would show a part that is not the one fitted.
    EXPECT_EQ(data.PaintInstanceId, fitted->paint->ItemInstanceId);
    EXPECT_EQ(data.RimFrontLineInstanceId, fitted->rimFrontLine->ItemInstanceId);
    EXPECT_EQ(data.HornInstanceId, fitted->horn->ItemInstanceId);
    EXPECT_EQ(data.TuningStanceHeight, "0.04");
    EXPECT_EQ(data.TuningStanceCamber, "0");
    EXPECT_EQ(data.EngineLevel, 0);
    // These slots are not part of the factory set-up and stay empty until the player fits
    // something.
    EXPECT_FALSE(fitted->accessoryConsole || fitted->barBull || fitted->bodyKit);

    // A solid factory paint, every paint colour from the catalogue; rims and interior in the truck's colours.
    const m::InventoryPaintData& paint = *fitted->paint->inventoryPaintData;
    EXPECT_EQ(fitted->paint->ItemId, "paint_ffffff_solid_015");
    EXPECT_EQ(paint.Truck, truck);
    EXPECT_FALSE(paint.IsMetallic);
    for (const m::Text* colour : {&paint.FullBodyColor, &paint.CaliperColor, &paint.HoodColor, &paint.RoofColor})
        EXPECT_EQ(*colour, "FFFFFF");
    EXPECT_EQ(paint.BodySoftness, "0");
    EXPECT_EQ(fitted->rimFrontLine->inventoryRimFrontLineData->ColorHexCode, "C0C0C0");
    EXPECT_EQ(fitted->interior->inventoryInteriorData->ColorHexCode, "3A3A3A");
    EXPECT_EQ(fitted->windowTint->inventoryWindowTintData->ColorHexCode, "2F2F2F");
    EXPECT_EQ(fitted->vinyl->inventoryVinylData->ColorHexCode, "FFFFFF");
    EXPECT_EQ(fitted->horn->inventoryHornData->Truck, truck);
    // Read back from the inventory, so the binding is shown to be stored and not just reported in
    // the reply.
    EXPECT_EQ(Data(*fitted->rimFrontLine->ItemInstanceId, "Truck"), truck);

    // Again, and through the start-up repair: nothing new, the truck comes back as it is.
    const auto again = Reply<m::TruckDataResponse>(
        Run("OnTruckPurchasedFunction", {{"ItemInstanceId", truck}, {"ItemId", kTruck}}));
    // The reply carries part items only when the call has granted them, so their absence means
    // that the second set-up gave nothing.
    EXPECT_FALSE(again->paint || again->rimFrontLine || again->horn);
    // This request names only the instance. The catalogue id and the name in the reply are worked
    // out by the service from the truck it finds.
    const auto control = Reply<m::TruckDataControlResponse>(Run("TruckDataControlFunction", {{"ItemInstanceId", truck}}));
    ExpectThreeBalances(*control);
    EXPECT_EQ(control->truckItemId, kTruck);
    EXPECT_EQ(control->truckName, "Dap XF");
    ASSERT_TRUE(control->truckDataResponse);
    EXPECT_EQ(control->truckDataResponse->ItemInstanceId, truck);
    EXPECT_EQ(control->truckDataResponse->inventoryTruckData->PaintInstanceId, data.PaintInstanceId);
    EXPECT_FALSE(control->truckDataResponse->paint);
    // Counted over the whole inventory after two set-ups and one repair. A duplicate part that was
    // granted but not fitted would not show in the truck's record, but it would show here.
    EXPECT_EQ(ItemsOfClass("Paint").size(), 1u);
    EXPECT_EQ(ItemsOfClass("RimFrontLine").size(), 1u);
    EXPECT_EQ(ItemsOfClass("Horn").size(), 1u);
}

TEST_F(TruckFunctionsTest, TruckSetUpRefusesTrucksThatAreNotTheCallersOwn) {
    const auto theirs = OthersTruckAndHorn();
    const std::string theirTruck = theirs.first, theirHorn = theirs.second;
    const std::string truck = BareTruck();
    const std::string horn = Buy("store_horn", "horn_001", "CM", 2000);
    // A request for the caller's own bare truck with its right catalogue id. Each case below
    // changes one thing in it.
    const Json valid = {{"ItemInstanceId", truck}, {"ItemId", kTruck}};
    // The two error kinds follow a pattern: NULL_ERROR when something is absent or cannot be
    // found, NOT_ALLOWED when the item exists but is another player's, of another class or does
    // not match the catalogue id sent.
    const std::vector<Refusal> cases{
        {"another player's truck", [&](Json& r) { r["ItemInstanceId"] = theirTruck; }, "NOT_ALLOWED"},
        {"a horn for a truck", [&](Json& r) { r["ItemInstanceId"] = horn; }, "NOT_ALLOWED"},
        {"an unknown id", [](Json& r) { r["ItemInstanceId"] = "0123456789ABCDEF"; }, "NULL_ERROR"},
        {"no id", [](Json& r) { r.erase("ItemInstanceId"); }, "NULL_ERROR"},
        {"another catalogue id", [](Json& r) { r["ItemId"] = kOtherTruck; }, "NOT_ALLOWED"},
        {"no parameter", [](Json& r) { r = nullptr; }, "NULL_ERROR"},
    };
    ExpectRefusals("OnTruckPurchasedFunction", valid, cases);
    // The repair must refuse the same wrong instances. The catalogue id case is left out because
    // this request has no ItemId to get wrong.
    ExpectRefusals("TruckDataControlFunction", {{"ItemInstanceId", truck}},
                   {cases[0], cases[1], cases[2], cases[3]});
}

TEST_F(TruckFunctionsTest, UpgradesChargeTheNextLevelsPriceAndStopAtTheTop) {
    const std::string truck = FittedTruck();
    // Puts back the 20000 CM the truck cost, so the sums below start from a round amount.
    SetBalance("CM", 1000000);
    // Engine levels 1 to 4 cost 5000 + 15000 + 45000 + 135000.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(ErrorType(Run("TruckEngineUpgradeFunction", {{"ItemInstanceId", truck}})), "");
    // 5000 + 15000 + 45000 + 135000 = 200000, which leaves 800000.
    ASSERT_EQ(BalanceOf("CM"), 1000000 - 200000);

    // The fifth level is the last one. It is bought apart from the loop so that its reply can be
    // examined: 405000 more, which leaves 800000 - 405000 = 395000, both in the stored balance and
    // in the reply.
    const auto top = Reply<m::TruckDataResponse>(Run("TruckEngineUpgradeFunction", {{"ItemInstanceId", truck}}));
    ExpectThreeBalances(*top);
    EXPECT_EQ(top->inventoryTruckData->EngineLevel, 5);
    EXPECT_EQ(BalanceOf("CM"), 1000000 - 200000 - 405000);
    EXPECT_EQ(*top->inventoryVirtualCurrency->Find("CM"), 1000000 - 200000 - 405000);
    // An upgrade changes the truck's record only, so no part is listed.
    EXPECT_FALSE(top->paint);

    const auto theirs = OthersTruckAndHorn();
    const std::string theirTruck = theirs.first, theirHorn = theirs.second;
    const std::string horn = Buy("store_horn", "horn_001", "CM", 2000);
    ExpectRefusals("TruckEngineUpgradeFunction", {{"ItemInstanceId", truck}},
                   {
                       {"a sixth engine level", [](Json&) {}, "NOT_ALLOWED"},
                       {"another player's truck", [&](Json& r) { r["ItemInstanceId"] = theirTruck; }, "NOT_ALLOWED"},
                       {"a horn", [&](Json& r) { r["ItemInstanceId"] = horn; }, "NOT_ALLOWED"},
                       {"an unknown id", [](Json& r) { r["ItemInstanceId"] = "0123456789ABCDEF"; }, "NULL_ERROR"},
                       {"an empty id", [](Json& r) { r["ItemInstanceId"] = ""; }, "NULL_ERROR"},
                   });
    // One short of the first tire price, to hold the boundary exactly. The tire level is still 0
    // here, so the top level cannot be the reason for the refusal.
    SetBalance("CM", 1999);
    ExpectRefusals("TruckTireUpgradeFunction", {{"ItemInstanceId", truck}},
                   {{"1999 cash for a 2000 tire level", [](Json&) {}, "NOT_ALLOWED"}});

    // Each kind raises its own level at its own first price.
    SetBalance("CM", 100000);
    struct Kind {
        const char* function;
        // A pointer to member lets one loop read a different level field for each function.
        int m::InventoryTruckData::*level;
        std::int64_t price;
    };
    for (const Kind& kind : {Kind{"TruckTurboUpgradeFunction", &m::InventoryTruckData::TurboLevel, 4000},
                             Kind{"TruckTireUpgradeFunction", &m::InventoryTruckData::TireLevel, 2000},
                             Kind{"TruckGearboxUpgradeFunction", &m::InventoryTruckData::GearboxLevel, 3000},
                             Kind{"TruckSuspensionUpgradeFunction", &m::InventoryTruckData::SuspensionLevel, 4000},
                             Kind{"TruckNitroUpgradeFunction", &m::InventoryTruckData::NitroLevel, 3000}}) {
        SCOPED_TRACE(kind.function);
        // Read again for each kind, so the difference is the price of that one upgrade. The engine
        // level is checked each time too, to show that the other upgrades leave it at 5.
        const std::int64_t before = BalanceOf("CM");
        const auto reply = Reply<m::TruckDataResponse>(Run(kind.function, {{"ItemInstanceId", truck}}));
        EXPECT_EQ((*reply->inventoryTruckData).*kind.level, 1);
        EXPECT_EQ(reply->inventoryTruckData->EngineLevel, 5);
        EXPECT_EQ(BalanceOf("CM"), before - kind.price);
    }
}

TEST_F(TruckFunctionsTest, StanceChangesAreChargedUnchangedOnesAreFreeAndBoundsHold) {
    // The pro pack normally sells for real money only; here it is on sale for cash.
    Install([](SeedContent& seed) {
        // Replaces the price list of the store's first item with a single cash price, so that Buy
        // can get the pack with CM.
        for (auto& store : seed.stores)
            if (store.storeId == "store_pro_pack") store.items.front().prices = {{"CM", 1}};
    });
    // SetUp signed in before the changed content was installed, so the player signs in again and
    // starts with fresh balances.
    SignInAs("truck-player");
    const std::string truck = FittedTruck();
    const Json change = {{"ItemInstanceId", truck}, {"TuningStanceHeight", "0.100"}, {"TuningStanceCamber", "-5.50"}};
    // Has to run before the pack is bought: the very same request is accepted a few lines further
    // down, which leaves the pack as the thing that was lacking.
    ExpectRefusals("OnTruckTuningStanceChanged", change, {{"no pro pack", [](Json&) {}, "NOT_ALLOWED"}});

    Buy("store_pro_pack", "zanvo_pro_pack", "CM", 1);
    SetBalance("CM", 10000);
    // Height and camber change together but are charged once: 10000 - 2000 = 8000. The values are
    // stored in their shortest form, so "0.100" becomes "0.1" and "-5.50" becomes "-5.5".
    const auto changed = Reply<m::TruckDataResponse>(Run("OnTruckTuningStanceChanged", change));
    ExpectThreeBalances(*changed);
    EXPECT_EQ(changed->inventoryTruckData->TuningStanceHeight, "0.1");
    EXPECT_EQ(changed->inventoryTruckData->TuningStanceCamber, "-5.5");
    EXPECT_EQ(BalanceOf("CM"), 8000);

    // The same values, however written, cost nothing.
    for (const auto& [height, camber] : {std::pair{"0.1", "-5.5"}, std::pair{"0.10", "-05.500"}}) {
        // Values are compared as numbers, not as text. "-05.500" is still -5.5 and "0.10" is still
        // 0.1, so the balance stays at 8000 after both calls.
        const auto same = Reply<m::TruckDataResponse>(Run(
            "OnTruckTuningStanceChanged",
            {{"ItemInstanceId", truck}, {"TuningStanceHeight", height}, {"TuningStanceCamber", camber}}));
        EXPECT_EQ(same->inventoryTruckData->TuningStanceHeight, "0.1");
    }
    EXPECT_EQ(BalanceOf("CM"), 8000);

    // The range's ends are inside it.
    ASSERT_EQ(ErrorType(Run("OnTruckTuningStanceChanged",
                            {{"ItemInstanceId", truck}, {"TuningStanceHeight", "0.28"}, {"TuningStanceCamber", "15"}})),
              "");
    // A real change again, so 8000 - 2000 = 6000.
    EXPECT_EQ(BalanceOf("CM"), 6000);

    const auto theirs = OthersTruckAndHorn();
    const std::string theirTruck = theirs.first, theirHorn = theirs.second;
    // Differs from the stored 0.28 and 15, so it would be a paid change; sending the stored values
    // would be free and could not test the price. The sign-ins above have filled up the balance,
    // so the cases that follow are not refused for want of money.
    const Json valid = {{"ItemInstanceId", truck}, {"TuningStanceHeight", "0.2"}, {"TuningStanceCamber", "1"}};
    // A value that reads as a number but lies outside the range gives NOT_ALLOWED; one that cannot
    // be read gives NULL_ERROR. "1e1" would be 10, well inside the camber range, so it is refused
    // for its form alone, as is 0.2 sent as a JSON number.
    ExpectRefusals("OnTruckTuningStanceChanged", valid,
                   {
                       {"height above the range", [](Json& r) { r["TuningStanceHeight"] = "0.2802"; }, "NOT_ALLOWED"},
                       {"height below the range", [](Json& r) { r["TuningStanceHeight"] = "0.03"; }, "NOT_ALLOWED"},
                       {"camber below the range", [](Json& r) { r["TuningStanceCamber"] = "-15.5"; }, "NOT_ALLOWED"},
                       {"a decimal comma", [](Json& r) { r["TuningStanceHeight"] = "0,2"; }, "NULL_ERROR"},
                       {"an exponent", [](Json& r) { r["TuningStanceCamber"] = "1e1"; }, "NULL_ERROR"},
                       {"a number, not a text", [](Json& r) { r["TuningStanceHeight"] = 0.2; }, "NULL_ERROR"},
                       {"no camber", [](Json& r) { r.erase("TuningStanceCamber"); }, "NULL_ERROR"},
                       {"another player's truck", [&](Json& r) { r["ItemInstanceId"] = theirTruck; }, "NOT_ALLOWED"},
                   });
    SetBalance("CM", 1999);
    ExpectRefusals("OnTruckTuningStanceChanged", valid, {{"short of the 2000 price", [](Json&) {}, "NOT_ALLOWED"}});
}

TEST_F(TruckFunctionsTest, BuyingFitsPartsAtTheStoresPriceAndRefusesTheCartWhole) {
    const std::string truck = FittedTruck();
    // Read before anything is bought, because the purchase overwrites the slot and the id could no
    // longer be found through the truck.
    const std::string factoryHorn = FittedPart(truck, "Horn");
    // Gives a new empty cart each time, so that entries of one purchase do not slip into the next.
    const auto cart = [] { return std::make_shared<m::CustomizeDataRequest>(); };
    const auto request = [&](const m::Shared<m::CustomizeDataRequest>& lists, const std::string& ticket) {
        return Wire(m::TruckCustomizeBuyShopListDataRequest(truck, ticket, lists));
    };

    // A cash horn: charged the store's 2000, fitted and bound; the factory horn stays bound to the truck.
    auto horn = cart();
    // The amount sent is not what decides the charge. It has to equal the store's price, and the
    // cases below show that both 1000 and 2500 are refused for this horn.
    Put(horn->hornList, m::CustomizeHornData{"horn_001", Price(m::CurrencyCode::CM, 2000)});
    const auto bought = Reply<m::TruckDataResponse>(Run("CustomizeBuyFunction", request(horn, Ticket())));
    ExpectThreeBalances(*bought);
    ASSERT_TRUE(bought->horn);
    EXPECT_EQ(bought->horn->ItemId, "horn_001");
    EXPECT_EQ(bought->horn->inventoryHornData->Truck, truck);
    EXPECT_EQ(bought->inventoryTruckData->HornInstanceId, bought->horn->ItemInstanceId);
    // 1000000 less the truck and the horn is 978000; the factory parts cost nothing.
    EXPECT_EQ(BalanceOf("CM"), 1000000 - 20000 - 2000);
    EXPECT_EQ(Data(factoryHorn, "Truck"), truck);

    // A metallic paint: the finish comes from the catalogue, colours are upper-cased, unsent ones are the
    // catalogue's, softness is kept in its shortest form.
    auto paint = cart();
    m::CustomizePaintData paintEntry;
    paintEntry.ItemId = "paint_b3b6b7_metallic_009";
    paintEntry.IsMetallic = false;
    paintEntry.FullBodyColor = "a1b2c3";
    paintEntry.BodySoftness = "2.50";
    paintEntry.JovCurrency = Price(m::CurrencyCode::DM, 25);
    Put(paint->paintList, paintEntry);
    // No colour is sent for the rim, and the bought one gets E5E4E2 rather than the C0C0C0 of the
    // factory rim. The cart also mixes currencies, 25 DM for the paint and 3000 CM for the rim, in
    // one call.
    auto rim = m::CustomizeRimData{"rim_front_line_001", std::nullopt, Price(m::CurrencyCode::CM, 3000)};
    Put(paint->rimFrontLineList, rim);
    const auto painted = Reply<m::TruckDataResponse>(Run("CustomizeBuyFunction", request(paint, Ticket())));
    ASSERT_TRUE(painted->paint && painted->rimFrontLine);
    const m::InventoryPaintData& paintData = *painted->paint->inventoryPaintData;
    EXPECT_TRUE(paintData.IsMetallic);
    EXPECT_EQ(paintData.FullBodyColor, "A1B2C3");
    EXPECT_EQ(paintData.CaliperColor, "B3B6B7");
    EXPECT_EQ(paintData.BodySoftness, "2.5");
    EXPECT_EQ(paintData.HoodSoftness, "0");
    EXPECT_EQ(painted->rimFrontLine->inventoryRimFrontLineData->ColorHexCode, "E5E4E2");
    EXPECT_EQ(painted->inventoryTruckData->PaintInstanceId, painted->paint->ItemInstanceId);
    // Slots that the cart does not mention keep their part, so the horn from the first purchase is
    // still fitted.
    EXPECT_EQ(painted->inventoryTruckData->HornInstanceId, bought->horn->ItemInstanceId);
    EXPECT_EQ(BalanceOf("DM"), 1000 - 25);

    // Nothing to buy: a success that changes nothing.
    const std::string before = State();
    EXPECT_FALSE(Reply<m::TruckDataResponse>(Run("CustomizeBuyFunction", request(cart(), Ticket())))->horn);
    EXPECT_EQ(State(), before);

    const auto theirs = OthersTruckAndHorn();
    const std::string theirTruck = theirs.first, theirHorn = theirs.second;
    // The ticket is taken after the switch to the other player and back, so it belongs to the
    // session these calls run in.
    const Json valid = request(horn, Ticket());
    // Returns a reference, so that an edit changes the request itself and not a copy of the entry.
    const auto hornEntry = [](Json& r) -> Json& { return r["CustomizeDataRequest"]["hornList"][0]; };
    // A wrong or absent session ticket has an error kind of its own. Cases that add a bad entry
    // leave the valid horn in the cart, so the unchanged state also shows that one bad entry stops
    // the good one from being bought.
    ExpectRefusals(
        "CustomizeBuyFunction", valid,
        {
            {"another session's ticket", [](Json& r) { r["ClientSessionTicket"] = "not-this-session"; }, "SESSION_ERROR"},
            {"no ticket", [](Json& r) { r.erase("ClientSessionTicket"); }, "SESSION_ERROR"},
            {"a lower price", [&](Json& r) { hornEntry(r)["JovCurrency"]["Amount"] = 1000; }, "NOT_ALLOWED"},
            {"a higher price", [&](Json& r) { hornEntry(r)["JovCurrency"]["Amount"] = 2500; }, "NOT_ALLOWED"},
            {"another currency", [&](Json& r) { hornEntry(r)["JovCurrency"]["CurrencyCode"] = "DM"; }, "NOT_ALLOWED"},
            {"no price", [&](Json& r) { hornEntry(r).erase("JovCurrency"); }, "NULL_ERROR"},
            {"a horn for a truck the caller does not own", [&](Json& r) { r["ItemInstanceId"] = theirTruck; },
             "NOT_ALLOWED"},
            {"an unknown truck", [](Json& r) { r["ItemInstanceId"] = "0123456789ABCDEF"; }, "NULL_ERROR"},
            {"a paint in the horn list", [&](Json& r) { hornEntry(r)["ItemId"] = "paint_1a1a1a_solid_000"; },
             "NOT_ALLOWED"},
            {"an unknown item", [&](Json& r) { hornEntry(r)["ItemId"] = "horn_999"; }, "NULL_ERROR"},
            {"two horns", [&](Json& r) { r["CustomizeDataRequest"]["hornList"].push_back(hornEntry(r)); },
             "NOT_ALLOWED"},
            {"a real-money body kit",
             [](Json& r) {
                 r["CustomizeDataRequest"]["bodyKitList"] = Json::array(
                     {{{"ItemId", "body_kit_002"}, {"ItemInstanceId", ""}, {"JovCurrency", {{"CurrencyCode", "RM"}, {"Amount", 499}}}}});
             },
             "NOT_ALLOWED"},
            {"a rim colour that is no colour",
             [](Json& r) {
                 // Six characters, as a colour has, but G is no hexadecimal digit. The price is
                 // the right one for this rim, so the colour is the only thing wrong.
                 r["CustomizeDataRequest"]["rimFrontLineList"] = Json::array(
                     {{{"ItemId", "rim_front_line_001"}, {"ColorHexCode", "12345G"}, {"JovCurrency", {{"CurrencyCode", "CM"}, {"Amount", 3000}}}}});
             },
             "NULL_ERROR"},
            {"paint softness above 10",
             [](Json& r) {
                 // 10.5 is readable but over the limit, hence NOT_ALLOWED; the next case, "1,5",
                 // cannot be read and gives NULL_ERROR, the same split as for the stance.
                 r["CustomizeDataRequest"]["paintList"] = Json::array(
                     {{{"ItemId", "paint_1a1a1a_solid_000"}, {"BodySoftness", "10.5"}, {"JovCurrency", {{"CurrencyCode", "CM"}, {"Amount", 2500}}}}});
             },
             "NOT_ALLOWED"},
            {"paint softness with a comma",
             [](Json& r) {
                 r["CustomizeDataRequest"]["paintList"] = Json::array(
                     {{{"ItemId", "paint_1a1a1a_solid_000"}, {"RoofSoftness", "1,5"}, {"JovCurrency", {{"CurrencyCode", "CM"}, {"Amount", 2500}}}}});
             },
             "NULL_ERROR"},
        });

    // One currency short refuses the whole cart: the cash horn is not bought either.
    SetBalance("DM", 24);
    ExpectRefusals("CustomizeBuyFunction", valid,
                   {{"a cash horn with a 25-diamond paint and 24 diamonds",
                     [&](Json& r) { r["CustomizeDataRequest"]["paintList"] = Wire(*paint)["paintList"]; }, "NOT_ALLOWED"}});
}

TEST_F(TruckFunctionsTest, EquippingFitsOwnedPartsAndKeepsEveryPartBound) {
    const std::string truck = FittedTruck();
    const std::string secondTruck = FittedTruck(kOtherTruck);
    // The factory parts' ids are read now because equipping the vinyl overwrites its slot.
    const std::string factoryRim = FittedPart(truck, "RimFrontLine");
    const std::string factoryVinyl = FittedPart(truck, "Vinyl");
    // Parts bought outside the garage are bound to no truck and have no colour yet.
    const std::string looseHorn = Buy("store_horn", "horn_002", "CM", 3500);
    const std::string looseLed = Buy("store_led", "led_003", "CM", 3500);
    const std::string looseVinyl = Buy("store_vinyl", "vinyl_flames_002", "CM", 6000);
    const std::string secondTrucksRim = FittedPart(secondTruck, "RimFrontLine");

    auto lists = std::make_shared<m::CustomizeInventoryDataRequest>();
    Put(lists->hornList, m::CustomizeInventoryHornData{looseHorn});
    // The LED has no colour yet, so the one sent is stored on it, in upper case: "ff2d2d" becomes
    // "FF2D2D".
    Put(lists->ledList, m::CustomizeInventoryLedData{looseLed, "ff2d2d"});
    // A rim that has its colour keeps it.
    Put(lists->rimFrontLineList, m::CustomizeInventoryRimData{factoryRim, "00ff00"});
    // A vinyl is named by its whole inventory record, where the other lists send an instance id.
    // Leaving the record out is refused with NULL_ERROR further down.
    auto vinyl = std::make_shared<m::InventoryVinyl>("vinyl_flames_002", looseVinyl, "Flames", std::nullopt);
    Put(lists->vinylList, m::CustomizeInventoryVinylData{vinyl, "123456"});
    const Json valid = Wire(m::TruckCustomizeInventoryShopListDataRequest(truck, lists));

    // Equipping parts the player already owns is free, so the balance has to be the same
    // afterwards.
    const std::string cash = std::to_string(BalanceOf("CM"));
    const auto equipped = Reply<m::TruckDataResponse>(Run("CustomizeSelectFunction", valid));
    ExpectThreeBalances(*equipped);
    EXPECT_EQ(equipped->inventoryTruckData->HornInstanceId, looseHorn);
    EXPECT_EQ(equipped->inventoryTruckData->LedInstanceId, looseLed);
    EXPECT_EQ(equipped->inventoryTruckData->VinylInstanceId, looseVinyl);
    EXPECT_EQ(equipped->inventoryTruckData->RimFrontLineInstanceId, factoryRim);
    // Nothing was granted, so no part item is listed, unlike after a purchase. Only the ids in the
    // truck's record show the change.
    EXPECT_FALSE(equipped->horn || equipped->led || equipped->vinyl || equipped->rimFrontLine);
    EXPECT_EQ(std::to_string(BalanceOf("CM")), cash);
    // Equipping also binds: the horn belonged to no truck before and now names this one.
    EXPECT_EQ(Data(looseHorn, "Truck"), truck);
    EXPECT_EQ(Data(looseLed, "Color"), "FF2D2D");
    EXPECT_EQ(Data(factoryRim, "Color"), "C0C0C0");
    // The vinyl it replaced is no longer fitted but still bound to this truck.
    EXPECT_EQ(Data(factoryVinyl, "Truck"), truck);
    EXPECT_EQ(Data(looseVinyl, "Truck"), truck);
    EXPECT_EQ(FittedPart(secondTruck, "RimFrontLine"), secondTrucksRim);

    const auto theirs = OthersTruckAndHorn();
    const std::string theirTruck = theirs.first, theirHorn = theirs.second;
    const auto list = [](Json& r, const char* key) -> Json& { return r["customizeInventoryDataRequest"][key]; };
    // Owning a part is not enough: the other truck's rim is refused because it is bound there. The
    // horn in the LED list is the caller's own and bound to this very truck, so only its class is
    // wrong. "#FF2D2" has six characters, but # is no hexadecimal digit; it is refused although
    // the LED already has a colour stored.
    ExpectRefusals(
        "CustomizeSelectFunction", valid,
        {
            {"a rim bound to the caller's other truck",
             [&](Json& r) { list(r, "rimFrontLineList")[0]["ItemInstanceId"] = secondTrucksRim; }, "NOT_ALLOWED"},
            {"another player's horn", [&](Json& r) { list(r, "hornList")[0]["ItemInstanceId"] = theirHorn; },
             "NOT_ALLOWED"},
            {"another player's truck", [&](Json& r) { r["ItemInstanceId"] = theirTruck; }, "NOT_ALLOWED"},
            {"a horn in the LED list", [&](Json& r) { list(r, "ledList")[0]["ItemInstanceId"] = looseHorn; },
             "NOT_ALLOWED"},
            {"an unknown part", [&](Json& r) { list(r, "hornList")[0]["ItemInstanceId"] = "0123456789ABCDEF"; },
             "NULL_ERROR"},
            {"two horns", [&](Json& r) { list(r, "hornList").push_back(list(r, "hornList")[0]); }, "NOT_ALLOWED"},
            {"a vinyl without its record", [&](Json& r) { list(r, "vinylList")[0].erase("InventoryVinyl"); },
             "NULL_ERROR"},
            {"an LED colour that is no colour", [&](Json& r) { list(r, "ledList")[0]["ColorHexCode"] = "#FF2D2"; },
             "NULL_ERROR"},
            {"no lists", [](Json& r) { r.erase("customizeInventoryDataRequest"); }, "NULL_ERROR"},
        });
}

TEST_F(TruckFunctionsTest, BullBarsAndBodyKitsMustNameTheTruck) {
    // bar_bull_000 is made for another truck only.
    Install([](SeedContent& seed) {
        // Narrows the bar's truck list to the second truck, so that fitting it to kTruck has to be
        // refused.
        for (auto& item : seed.catalogue)
            if (item.itemId == "bar_bull_000") item.customData["truckList"] = Json::array({kOtherTruck});
    });
    SignInAs("truck-player");
    const std::string truck = FittedTruck();
    // The plain store purchase succeeds, since it involves no truck. The player then owns an
    // unbound bar, and the truck list is what stands in the way when it is to be fitted.
    const std::string otherBar = Buy("store_bar_bull", "bar_bull_000", "CM", 5000);
    const std::string fittingBar = Buy("store_bar_bull", "bar_bull_001", "CM", 9000);

    auto equip = std::make_shared<m::CustomizeInventoryDataRequest>();
    Put(equip->barBullList, m::CustomizeInventoryBarData{fittingBar});
    const Json select = Wire(m::TruckCustomizeInventoryShopListDataRequest(truck, equip));
    auto buy = std::make_shared<m::CustomizeDataRequest>();
    m::CustomizeBarData bar;
    bar.ItemId = "bar_bull_001";
    bar.JovCurrency = Price(m::CurrencyCode::CM, 9000);
    Put(buy->barBullList, bar);
    // Both requests name bar_bull_001 and are accepted at the end of the test, which shows that
    // the refusals come from the other bar and not from the rest of the request.
    const Json purchase = Wire(m::TruckCustomizeBuyShopListDataRequest(truck, Ticket(), buy));

    ExpectRefusals("CustomizeSelectFunction", select,
                   {{"a bull bar for another truck",
                     [&](Json& r) { r["customizeInventoryDataRequest"]["barBullList"][0]["ItemInstanceId"] = otherBar; },
                     "NOT_ALLOWED"}});
    ExpectRefusals("CustomizeBuyFunction", purchase,
                   {{"a bull bar for another truck",
                     [](Json& r) {
                         r["CustomizeDataRequest"]["barBullList"][0]["ItemId"] = "bar_bull_000";
                         // The price is changed along with the item, from 9000 to 5000. With the
                         // old price the request would be refused for the amount, and the truck
                         // list would go untested.
                         r["CustomizeDataRequest"]["barBullList"][0]["JovCurrency"]["Amount"] = 5000;
                     },
                     "NOT_ALLOWED"}});

    EXPECT_EQ(Reply<m::TruckDataResponse>(Run("CustomizeSelectFunction", select))->inventoryTruckData->BarBullInstanceId,
              fittingBar);
    // Buys a second bar of the same kind. The new instance takes the slot, and the first one,
    // though no longer fitted, stays bound to the truck.
    const auto bought = Reply<m::TruckDataResponse>(Run("CustomizeBuyFunction", purchase));
    ASSERT_TRUE(bought->barBull);
    EXPECT_EQ(bought->inventoryTruckData->BarBullInstanceId, bought->barBull->ItemInstanceId);
    EXPECT_EQ(Data(fittingBar, "Truck"), truck);
}

// The grants other functions build on (prizes, profile creation): called inside the service as they call them.
TEST_F(TruckFunctionsTest, GrantedTrucksAreFittedAndAnOwnedTruckGivesTheEmptyPrize) {
    using platform::backend::service::CallContext;
    // Built by hand because these grants are not called through the SDK here. It acts for the
    // current player, and all three grants below share it.
    CallContext ctx{service(), service().db(), service().seed(), service().seed().config, player, "", clock.now};

    // The grant returns JSON. Reading it back through the model shows that it has the shape the
    // game expects, and the ASSERT prints the reader's error if it does not.
    const auto prize = m::ModelJson::Read<m::LuckyItemDataTruckResponse>(
        platform::backend::service::GrantTruck(ctx, kTruck).dump());
    ASSERT_TRUE(prize.Ok() && prize.Value() && prize.Value()->truckDataResponse) << prize.Error();
    const m::TruckDataResponse& won = *prize.Value()->truckDataResponse;
    EXPECT_EQ(prize.Value()->truckItemId, kTruck);
    EXPECT_EQ(prize.Value()->truckName, "Dap XF");
    ASSERT_EQ(ItemsOfClass("Truck").size(), 1u);
    EXPECT_EQ(won.ItemInstanceId, ItemsOfClass("Truck").front().ItemInstanceId);
    ASSERT_TRUE(won.paint && won.rimFrontLine);
    EXPECT_EQ(won.inventoryTruckData->PaintInstanceId, won.paint->ItemInstanceId);
    ExpectThreeBalances(won);

    // The same truck a second time. The empty prize is still a full reply, with empty ids, a
    // default truck record and the balances, so a reader finds every object it looks for. The
    // counts below show that neither a truck nor a paint was added.
    const auto empty = m::ModelJson::Read<m::LuckyItemDataTruckResponse>(
        platform::backend::service::GrantTruck(ctx, kTruck).dump());
    ASSERT_TRUE(empty.Ok() && empty.Value() && empty.Value()->truckDataResponse) << empty.Error();
    EXPECT_EQ(empty.Value()->truckItemId, "");
    EXPECT_EQ(empty.Value()->truckDataResponse->ItemInstanceId, "");
    EXPECT_EQ(empty.Value()->truckDataResponse->inventoryTruckData->TuningStanceHeight, "0.04");
    ExpectThreeBalances(*empty.Value()->truckDataResponse);
    EXPECT_EQ(ItemsOfClass("Truck").size(), 1u);
    EXPECT_EQ(ItemsOfClass("Paint").size(), 1u);

    // A truck inside a bundle is fitted too, and listed as stored after fitting.
    const auto listed = platform::backend::service::GrantFitted(ctx, "truck_mercedes_axor_classic_009_bundle");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front().itemClass, "Truck");
    const std::string paint = Data(listed.front().instanceId, "Paint");
    // The listed item has to carry the paint's id just as the inventory does. A list made before
    // the fitting would lack it, and this comparison would fail.
    EXPECT_EQ(listed.front().customData.value("Paint", ""), paint);
    EXPECT_EQ(Data(paint, "Truck"), listed.front().instanceId);
    // One paint for each of the two trucks.
    EXPECT_EQ(ItemsOfClass("Paint").size(), 2u);
}

}  // namespace
}  // namespace backend_testing
