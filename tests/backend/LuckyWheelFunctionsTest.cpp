// The lucky-wheel and pro-pack cloud functions through the game's SDK: ticket set-up, prize tables, draws and
// ticket uses.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "backend/support/FunctionFixture.h"
#include "models/economy/EconomyDropTable.h"
#include "models/functions/TruckDataResponse.h"
#include "models/inventory/InventoryPaint.h"
#include "models/functions/GrantLuckyItemDataRequest.h"
#include "models/functions/GrantLuckyItemDataResponse.h"
#include "models/functions/LuckyDropTableListDataRequest.h"
#include "models/functions/LuckyDropTableListDataResponse.h"
#include "models/functions/LuckyItemDataTruckResponse.h"
#include "models/functions/LuckyWheelSpinRequest.h"
#include "models/functions/LuckyWheelSpinResponse.h"
#include "models/functions/ModifyItemUsageDataRequest.h"
#include "models/functions/ModifyItemUsageDataResponse.h"
#include "models/functions/ProPackDefaultDataRequest.h"
#include "models/functions/ProPackDefaultDataResponse.h"
#include "models/functions/TruckDataResponse.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/json/ModelJson.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/PlayerRecords.h"

namespace backend_testing {
namespace {

namespace m = MAVO3::Server::Domain::Models;
using platform::backend::GetAdPlacementsRequest;
using platform::backend::GetAdPlacementsResult;
using platform::backend::PurchaseItemRequest;
using platform::backend::PurchaseItemResult;
using platform::backend::RewardAdActivityRequest;
using platform::backend::RewardAdActivityResult;
using platform::backend::service::AdPlacement;
using platform::backend::service::CatalogueBundle;
using platform::backend::service::CatalogueItem;
using platform::backend::service::DropTable;
using platform::backend::service::Store;

constexpr const char* kTicket = "zanvo_lucky_spin_20";
constexpr const char* kProPack = "zanvo_pro_pack";
constexpr const char* kMainTable = "lucky_wheel_table_main";
constexpr const char* kBigTruck = "truck_mercedes_axor_classic_009";
// The slice is the bundle a table lists and a draw answers in grantItemId; the truck inside it is
// kBigTruck, which the answer gives apart as truckItemId and the inventory holds under the Truck
// class.
constexpr const char* kBigTruckSlice = "truck_mercedes_axor_classic_009_bundle";
// Tables of the test seed: two more wheel tables (one almost always lands on the big truck, one holds only
// it) and a table that no wheel names.
constexpr const char* kTruckTable = "test_wheel_trucks";
constexpr const char* kTruckOnlyTable = "test_wheel_truck_only";
constexpr const char* kOffWheelTable = "test_off_wheel";
// LuckySeed writes these into the stores and Buy sends them in its requests, so the price offered
// and the price asked stay equal when one is changed here.
constexpr std::uint32_t kTicketPrice = 10, kProPackPrice = 50;  // DM
// Ten minutes, 600,000 ms. The expiry test advances the clock by exactly this much, so it also
// fixes the boundary: an acknowledgement of this age no longer counts.
constexpr std::int64_t kAckLifetimeMs = 10 * 60 * 1000;

// The id must be in the seed, since the search result is dereferenced as it is. The reference
// points into the catalogue vector and may dangle after a push_back, so LuckySeed uses it within
// one statement.
CatalogueItem& ItemIn(SeedContent& seed, const std::string& id) {
    return *std::find_if(seed.catalogue.begin(), seed.catalogue.end(), [&](const CatalogueItem& i) { return i.itemId == id; });
}
// Same terms as ItemIn: the store must exist, and the reference lasts while the stores vector
// isn't changed.
Store& StoreIn(SeedContent& seed, const std::string& id) {
    return *std::find_if(seed.stores.begin(), seed.stores.end(), [&](const Store& s) { return s.storeId == id; });
}

// The shipped seed with tickets of two uses and the ticket and pro pack sold for diamonds, plus the test tables.
void LuckySeed(SeedContent& seed) {
    // Two uses let a test see both a draw that leaves the ticket in place (2 -> 1) and one that
    // removes it (1 -> 0).
    ItemIn(seed, kTicket).customData["UsageCount"] = 2;
    // Replaces the whole price list of the store's first item, so the ticket has to stand first
    // there. Buy pays in DM, and so does the pack's entry below.
    StoreIn(seed, "store_lucky_spin").items.front().prices = {{"DM", kTicketPrice}};
    StoreIn(seed, "store_pro_pack").items.front().prices = {{"DM", kProPackPrice}};
    // The entries carry weights: 1000 against 1 gives the truck 1000 chances in 1001. The cash
    // entry is there to be drawn once the truck is owned.
    seed.dropTables.push_back(DropTable{kTruckTable, kBigTruck, {{kBigTruckSlice, 1000}, {"cash_25k", 1}}});
    seed.dropTables.push_back(DropTable{kTruckOnlyTable, kBigTruck, {{kBigTruckSlice, 1}}});
    seed.dropTables.push_back(DropTable{kOffWheelTable, "", {{"cash_25k", 1}}});
    CatalogueItem wheel;
    wheel.itemId = "test_lucky_wheel";
    wheel.itemClass = "LuckyWheel";
    wheel.displayName = "Test Wheel";
    wheel.customData = nullptr;
    // A draw is allowed on tables that a wheel lists. kOffWheelTable is left out here, so it
    // exists in the seed and is still refused.
    wheel.bundle = CatalogueBundle{{}, {}, {kTruckTable, kTruckOnlyTable}};
    seed.catalogue.push_back(wheel);
    StoreIn(seed, "store_lucky").items.push_back({"test_lucky_wheel", {}});
}

// Each test starts on a backend seeded by LuckySeed with one player signed in and known balances.
// Purchases and function calls act for whoever signed in last, so a test that visits another
// player must sign back in before it goes on.
class LuckyWheelFunctionsTest : public FunctionFixture {
protected:
    void SetUp() override {
        // Seeding comes before the sign-in, so that the player and the balances belong to this
        // backend. A test that installs a seed of its own has to sign in again too.
        Install(LuckySeed);
        playerId = SignInAs("lucky-player");
    }

    // Signs in and sets the two balances that the tests calculate from. Plain SignIn leaves the
    // balances alone, which matters when returning to a player who has already spent something.
    std::string SignInAs(const std::string& device) {
        std::string id = SignIn(device);
        SetBalance("CM", 100000);
        SetBalance("DM", 1000);
        return id;
    }

    // Buys one item for diamonds as the signed-in player and returns the instance id of the first
    // item granted, or an empty string when the purchase granted none. The price should be the one
    // LuckySeed gave the store.
    std::string Buy(const std::string& itemId, const std::string& store, std::uint32_t price) {
        PurchaseItemRequest request;
        request.ItemId = itemId;
        request.Currency = "DM";
        request.Price = price;
        request.CatalogueVersion = "main";
        request.StoreId = store;
        auto bought = Sdk<PurchaseItemRequest, PurchaseItemResult>("PurchaseItem", request);
        return bought.Items.empty() ? std::string() : bought.Items.front().ItemInstanceId;
    }
    std::string BuyTicket() { return Buy(kTicket, "store_lucky_spin", kTicketPrice); }

    // Another player's ticket and pro pack; the test player is signed in again afterwards.
    std::pair<std::string, std::string> OtherPlayersItems() {
        // The returned id is dropped on purpose: playerId must go on naming the test player,
        // because SpinCount reads by it.
        SignInAs("lucky-other");
        // Braces evaluate their elements from left to right, so the ticket is bought before the
        // pack.
        std::pair<std::string, std::string> items{BuyTicket(), Buy(kProPack, "store_pro_pack", kProPackPrice)};
        // SignIn rather than SignInAs, so that what the test player spent earlier isn't reset.
        SignIn("lucky-player");
        return items;
    }

    // The ticket's stored uses; -1 when the player no longer holds it.
    int UsesOf(const std::string& ticketId) {
        // Searches the signed-in player's inventory, so a ticket held by somebody else reads as -1
        // just like a removed one.
        for (const auto& item : ItemsOfClass("LuckyWheelSpin"))
            if (item.ItemInstanceId == ticketId) {
                // Custom data values are strings, hence the stoi. A ticket that is held but has no
                // RemainingCount gives -2, which keeps it apart from one that is gone.
                const std::string* uses = item.CustomData ? item.CustomData->Find("RemainingCount") : nullptr;
                return uses ? std::stoi(*uses) : -2;
            }
        return -1;
    }

    // Draw and Use hand back the raw answer, so the caller can pass it to Reply when it expects
    // success or to ErrorType when it expects a refusal.
    Json Draw(const std::string& tableId) { return Run("LuckyWheelGrantFunction", Wire(m::GrantLuckyItemDataRequest(tableId))); }
    Json Use(const std::string& ticketId, int amount) {
        return Run("ModifyItemUsageFunction", Wire(m::ModifyItemUsageDataRequest(ticketId, amount)));
    }
    // Read straight from the database for playerId, whoever is signed in. The tests expect it to
    // rise by one with each draw that succeeds and to stay put on a refusal.
    std::int64_t SpinCount() {
        return platform::backend::service::StatisticOrZero(service().db(), playerId, "LuckyWheelSpinCount");
    }

    // A failed ASSERT leaves this helper but not the test that called it. The size and the three
    // lookups are checked first because the pointers from Find are dereferenced below.
    static void ExpectBalances(const m::AzureResponse& response, int cm, int dm, int tc) {
        ASSERT_TRUE(response.inventoryVirtualCurrency.has_value());
        const auto& balances = *response.inventoryVirtualCurrency;
        ASSERT_EQ(balances.size(), 3u);
        ASSERT_TRUE(balances.Find("CM") && balances.Find("DM") && balances.Find("TC"));
        EXPECT_EQ(*balances.Find("CM"), cm);
        EXPECT_EQ(*balances.Find("DM"), dm);
        EXPECT_EQ(*balances.Find("TC"), tc);
    }

    // Set in SetUp and not changed by later sign-ins.
    std::string playerId;
};

TEST_F(LuckyWheelFunctionsTest, TicketAndProPackSetUpAnswerTheItemAndBalances) {
    const std::string ticket = BuyTicket();
    const auto spin = Reply<m::LuckyWheelSpinResponse>(
        Run("OnLuckyWheelSpinFunction", Wire(m::LuckyWheelSpinRequest(ticket, std::string(kTicket)))));
    EXPECT_EQ(spin->RemainingCount, 2);
    EXPECT_EQ(spin->ItemInstanceId, ticket);
    // Only the ticket has been paid for: 1000 - 10 leaves 990 DM.
    ExpectBalances(*spin, 100000, 1000 - int(kTicketPrice), 0);

    // A ticket that lost its count gets the catalogue's uses again.
    service().db().Prepare("UPDATE items SET custom_data = '{}' WHERE instance_id = ?").Bind(1, ticket).Run();
    EXPECT_EQ(Reply<m::LuckyWheelSpinResponse>(Run("OnLuckyWheelSpinFunction", {{"ItemInstanceId", ticket}, {"ItemId", kTicket}}))
                  ->RemainingCount,
              2);
    // Read back from the inventory, so the restored count is known to be stored and not merely
    // answered.
    EXPECT_EQ(UsesOf(ticket), 2);

    // The pack's currencies came with the purchase; the set-up only shows them.
    const std::string pack = Buy(kProPack, "store_pro_pack", kProPackPrice);
    const auto packed = Reply<m::ProPackDefaultDataResponse>(
        Run("OnProPackPurchasedFunction", Wire(m::ProPackDefaultDataRequest(pack, std::string(kProPack)))));
    EXPECT_EQ(packed->ItemInstanceId, pack);
    // CM is 100000 + 50000 = 150000 and DM is 1000 - 10 - 50 + 100 = 1040. A set-up that granted
    // the currencies a second time would show 200000 and 1140.
    ExpectBalances(*packed, 100000 + 50000, 1000 - int(kTicketPrice + kProPackPrice) + 100, 0);

    // Both of the other player's items are bought here and the test player is back before the
    // cases run, so these ids are real but belong to someone else.
    const auto [othersTicket, othersPack] = OtherPlayersItems();
    // The cases split by error. An item of another player, of the wrong kind, or whose ItemId
    // doesn't match the instance gives NOT_ALLOWED; a missing field, an empty id or an unknown
    // instance gives NULL_ERROR.
    struct Case {
        const char* function;
        Json parameter;
        const char* error;
    } cases[] = {
        {"OnLuckyWheelSpinFunction", {{"ItemInstanceId", othersTicket}, {"ItemId", kTicket}}, "NOT_ALLOWED"},
        {"OnLuckyWheelSpinFunction", {{"ItemInstanceId", pack}, {"ItemId", kProPack}}, "NOT_ALLOWED"},
        {"OnLuckyWheelSpinFunction", {{"ItemInstanceId", ticket}, {"ItemId", kProPack}}, "NOT_ALLOWED"},
        {"OnLuckyWheelSpinFunction", {{"ItemInstanceId", "0000000000000000"}, {"ItemId", kTicket}}, "NULL_ERROR"},
        {"OnLuckyWheelSpinFunction", {{"ItemInstanceId", ticket}}, "NULL_ERROR"},
        {"OnProPackPurchasedFunction", {{"ItemInstanceId", othersPack}, {"ItemId", kProPack}}, "NOT_ALLOWED"},
        {"OnProPackPurchasedFunction", {{"ItemInstanceId", ticket}, {"ItemId", kTicket}}, "NOT_ALLOWED"},
        {"OnProPackPurchasedFunction", {{"ItemInstanceId", ""}, {"ItemId", kProPack}}, "NULL_ERROR"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorType(Run(c.function, c.parameter)), c.error) << c.parameter.dump();
}

TEST_F(LuckyWheelFunctionsTest, DrawUsesOneSpinAndItsFollowUpIsAcknowledged) {
    const std::string ticket = BuyTicket();  // two uses

    const auto first = Reply<m::GrantLuckyItemDataResponse>(Draw(kMainTable));
    const std::vector<std::string> slices = {kBigTruckSlice, "character_lucky_000", "character_lucky_001", "cash_100k",
                                             "cash_25k", "diamond_100", "diamond_1k", "truck_coin_50"};
    // The prize is random, so any slice of the main table will do. A missing grantItemId becomes
    // an empty string, which isn't in the list and fails.
    EXPECT_NE(std::find(slices.begin(), slices.end(), first->grantItemId.value_or("")), slices.end());
    EXPECT_EQ(first->ItemInstanceId, ticket);
    ASSERT_TRUE(first->inventoryVirtualCurrency && first->inventoryVirtualCurrency->size() == 3u);
    // Present whatever the prize was; for a prize that is no truck its truckItemId is empty.
    ASSERT_TRUE(first->LuckyItemDataTruckResponse);
    EXPECT_EQ(UsesOf(ticket), 1);
    EXPECT_EQ(SpinCount(), 1);

    // The client's follow-up for the spin the draw already used.
    const auto followUp = Reply<m::ModifyItemUsageDataResponse>(Use(ticket, -1));
    EXPECT_EQ(followUp->ItemInstanceId, ticket);
    // The draw took 2 -> 1 already. Had the follow-up been counted as a use of its own, this would
    // be 0 and the ticket gone.
    EXPECT_EQ(followUp->RemainingUsage, 1);
    EXPECT_EQ(UsesOf(ticket), 1);

    // The last use removes the ticket; its follow-up still names it and answers 0.
    Reply<m::GrantLuckyItemDataResponse>(Draw(kMainTable));
    EXPECT_EQ(UsesOf(ticket), -1);
    const auto last = Reply<m::ModifyItemUsageDataResponse>(Use(ticket, -1));
    EXPECT_EQ(last->ItemInstanceId, ticket);
    EXPECT_EQ(last->RemainingUsage, 0);
    EXPECT_EQ(SpinCount(), 2);

    // No ticket left: no draw, nothing changes.
    const std::int64_t cm = BalanceOf("CM"), dm = BalanceOf("DM"), tc = BalanceOf("TC");
    EXPECT_EQ(ErrorType(Draw(kMainTable)), "NOT_ALLOWED");
    // Both draws have had their follow-up, so no acknowledgement is left to answer for the removed
    // ticket and the call finds nothing under that id.
    EXPECT_EQ(ErrorType(Use(ticket, -1)), "NULL_ERROR");
    EXPECT_EQ(BalanceOf("CM"), cm);
    EXPECT_EQ(BalanceOf("DM"), dm);
    EXPECT_EQ(BalanceOf("TC"), tc);
    EXPECT_EQ(SpinCount(), 2);
}

TEST_F(LuckyWheelFunctionsTest, TwoDrawsBeforeTheirFollowUpsAreBothAcknowledged) {
    const std::string ticket = BuyTicket();  // two uses
    const std::string spare = BuyTicket();
    Reply<m::GrantLuckyItemDataResponse>(Draw(kMainTable));
    Reply<m::GrantLuckyItemDataResponse>(Draw(kMainTable));
    EXPECT_EQ(UsesOf(ticket), -1);
    // Both follow-ups answer 0, including the one for the first draw, which had left one use: the
    // answer gives what remains now, not what remained after that draw.
    for (int followUp = 0; followUp < 2; ++followUp)
        EXPECT_EQ(Reply<m::ModifyItemUsageDataResponse>(Use(ticket, -1))->RemainingUsage, 0);
    // The follow-ups must not fall through to another ticket once theirs is gone.
    EXPECT_EQ(UsesOf(spare), 2);
}

TEST_F(LuckyWheelFunctionsTest, UnclaimedAcknowledgementExpiresAndARefusalKeepsIt) {
    const auto [othersTicket, othersPack] = OtherPlayersItems();
    const std::string older = BuyTicket();
    // One millisecond gives the tickets different purchase times, so which of them is the older is
    // beyond doubt.
    clock.Advance(1);
    const std::string newer = BuyTicket();

    // The oldest ticket with uses left is the one drawn on.
    Reply<m::GrantLuckyItemDataResponse>(Draw(kMainTable));
    EXPECT_EQ(UsesOf(older), 1);
    EXPECT_EQ(UsesOf(newer), 2);

    // A refused follow-up leaves the acknowledgement for the real one.
    EXPECT_EQ(ErrorType(Use(othersTicket, -1)), "NOT_ALLOWED");
    // Had the refused call used up the acknowledgement, this one would be a real use and answer 0
    // instead of 1.
    EXPECT_EQ(Reply<m::ModifyItemUsageDataResponse>(Use(older, -1))->RemainingUsage, 1);

    // A draw whose follow-up never came stops standing in for later usage calls.
    Reply<m::GrantLuckyItemDataResponse>(Draw(kMainTable));  // older: 1 -> 0, removed
    EXPECT_EQ(UsesOf(older), -1);
    clock.Advance(kAckLifetimeMs);
    // The second draw on the older ticket was never followed up. Its acknowledgement has expired,
    // so this is a real use, 2 -> 1; one still standing would have left the newer ticket at 2.
    EXPECT_EQ(Reply<m::ModifyItemUsageDataResponse>(Use(newer, -1))->RemainingUsage, 1);
    EXPECT_EQ(UsesOf(newer), 1);
}

TEST_F(LuckyWheelFunctionsTest, DrawRefusalsChangeNothing) {
    EXPECT_EQ(ErrorType(Draw(kMainTable)), "NOT_ALLOWED");  // no ticket
    const std::string ticket = BuyTicket();
    // An unknown table and a table off the wheel give the same NOT_ALLOWED, while an empty,
    // mistyped or missing TableId gives NULL_ERROR. The ticket is bought beforehand, so the lack
    // of one can't be the reason.
    struct Case {
        Json parameter;
        const char* error;
    } cases[] = {
        {{{"TableId", "no_such_table"}}, "NOT_ALLOWED"},
        {{{"TableId", kOffWheelTable}}, "NOT_ALLOWED"},  // a real table that no wheel offers
        {{{"TableId", ""}}, "NULL_ERROR"},
        {{{"TableId", 7}}, "NULL_ERROR"},
        {Json::object(), "NULL_ERROR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorType(Run("LuckyWheelGrantFunction", c.parameter)), c.error) << c.parameter.dump();
    EXPECT_EQ(UsesOf(ticket), 2);
    EXPECT_EQ(SpinCount(), 0);
}

TEST_F(LuckyWheelFunctionsTest, DrawWinsAFittedTruckOnceAndThenAvoidsIt) {
    // Two tickets of two uses: the two winning draws use up the older, and the refused third then
    // has the newer one to leave untouched.
    const std::string older = BuyTicket();
    clock.Advance(1);
    const std::string newer = BuyTicket();

    const auto won = Reply<m::GrantLuckyItemDataResponse>(Draw(kTruckTable));
    EXPECT_EQ(won->grantItemId, kBigTruckSlice);
    ASSERT_TRUE(won->LuckyItemDataTruckResponse && won->LuckyItemDataTruckResponse->truckDataResponse);
    const auto& prize = *won->LuckyItemDataTruckResponse;
    EXPECT_EQ(prize.truckItemId, kBigTruck);
    const auto trucks = ItemsOfClass("Truck");
    ASSERT_EQ(trucks.size(), 1u);
    EXPECT_EQ(prize.truckDataResponse->ItemInstanceId, trucks[0].ItemInstanceId);
    // The prize comes with its factory parts, as the client adds them.
    ASSERT_TRUE(prize.truckDataResponse->inventoryTruckData && prize.truckDataResponse->paint);
    EXPECT_FALSE(prize.truckDataResponse->inventoryTruckData->PaintInstanceId.value_or("").empty());

    // Owned now: the table's other entry is drawn, and a table of nothing else refuses without using a spin.
    const auto next = Reply<m::GrantLuckyItemDataResponse>(Draw(kTruckTable));
    // With the truck's slice out of the running, the entry of weight 1 is the only one left, so
    // this result doesn't hang on chance.
    EXPECT_EQ(next->grantItemId, "cash_25k");
    ASSERT_TRUE(next->LuckyItemDataTruckResponse);
    EXPECT_EQ(next->LuckyItemDataTruckResponse->truckItemId, "");
    EXPECT_EQ(UsesOf(older), -1);
    EXPECT_EQ(ErrorType(Draw(kTruckOnlyTable)), "NOT_ALLOWED");
    // The older ticket is gone by now, so a spin wrongly used by the refused draw would show here
    // as 1.
    EXPECT_EQ(UsesOf(newer), 2);
    EXPECT_EQ(ItemsOfClass("Truck").size(), 1u);
}

TEST_F(LuckyWheelFunctionsTest, DropTablesComeInRequestOrderWithUnknownSkipped) {
    const auto answer = Reply<m::LuckyDropTableListDataResponse>(Run(
        "LuckyWheelDropTableGetFunction",
        Wire(m::LuckyDropTableListDataRequest(std::vector<m::Text>{kTruckTable, "no_such_table", kMainTable, kTruckTable}))));
    ASSERT_TRUE(answer->DropTableList);
    // Four names were asked for and two tables come back: the unknown one is dropped, and the
    // repeated truck table appears once, at its first place.
    ASSERT_EQ(answer->DropTableList->size(), 2u);
    const auto& trucks = *(*answer->DropTableList)[0];
    const auto& main = *(*answer->DropTableList)[1];
    EXPECT_EQ(trucks.TableId, kTruckTable);
    EXPECT_EQ(trucks.ItemIdList, (std::vector<m::Text>{kBigTruckSlice, "cash_25k"}));
    EXPECT_EQ(main.TableId, kMainTable);
    EXPECT_EQ(main.bigRewardItemId, kBigTruck);
    ASSERT_EQ(main.ItemIdList->size(), 8u);
    EXPECT_EQ(main.ItemIdList->front(), kBigTruckSlice);
    EXPECT_EQ(main.ItemIdList->back(), "truck_coin_50");
    ASSERT_TRUE(answer->inventoryVirtualCurrency && answer->inventoryVirtualCurrency->size() == 3u);

    // The same valid name 21 times. It would come to a single table, so the refusal shows that the
    // limit applies to the length of the list as sent.
    Json twentyOne = Json::array();
    for (int i = 0; i < 21; ++i) twentyOne.push_back(kMainTable);
    struct Case {
        Json parameter;
        const char* error;
    } cases[] = {
        {{{"TableIdList", twentyOne}}, "NOT_ALLOWED"},
        {{{"TableIdList", {kMainTable, 5}}}, "NULL_ERROR"},
        {{{"TableIdList", kMainTable}}, "NULL_ERROR"},
        {Json::object(), "NULL_ERROR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorType(Run("LuckyWheelDropTableGetFunction", c.parameter)), c.error) << c.parameter.dump();
}

TEST_F(LuckyWheelFunctionsTest, UsageChangesStayInRangeAndOnTheCallersTicket) {
    const auto [othersTicket, othersPack] = OtherPlayersItems();
    const std::string ticket = BuyTicket();
    const std::string pack = Buy(kProPack, "store_pro_pack", kProPackPrice);
    // Amounts must be negative, so a caller can't add uses, and -101 is too large a step while
    // -100 passes further down. INT_MIN is tried because its negation doesn't fit an int. The text
    // "-1" isn't converted to a number.
    struct Case {
        Json parameter;
        const char* error;
    } cases[] = {
        {{{"ItemInstanceId", ticket}, {"UsageAmount", 0}}, "NOT_ALLOWED"},
        {{{"ItemInstanceId", ticket}, {"UsageAmount", 1}}, "NOT_ALLOWED"},
        {{{"ItemInstanceId", ticket}, {"UsageAmount", 20}}, "NOT_ALLOWED"},
        {{{"ItemInstanceId", ticket}, {"UsageAmount", -101}}, "NOT_ALLOWED"},
        {{{"ItemInstanceId", ticket}, {"UsageAmount", INT_MIN}}, "NOT_ALLOWED"},
        {{{"ItemInstanceId", ticket}, {"UsageAmount", "-1"}}, "NULL_ERROR"},
        {{{"ItemInstanceId", ticket}}, "NULL_ERROR"},
        {{{"ItemInstanceId", othersTicket}, {"UsageAmount", -1}}, "NOT_ALLOWED"},
        {{{"ItemInstanceId", pack}, {"UsageAmount", -1}}, "NOT_ALLOWED"},
        {{{"ItemInstanceId", "0000000000000000"}, {"UsageAmount", -1}}, "NULL_ERROR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorType(Run("ModifyItemUsageFunction", c.parameter)), c.error) << c.parameter.dump();
    EXPECT_EQ(UsesOf(ticket), 2);

    // Without a draw before it a usage call acts on the ticket itself.
    const auto used = Reply<m::ModifyItemUsageDataResponse>(Use(ticket, -1));
    EXPECT_EQ(used->RemainingUsage, 1);
    EXPECT_EQ(UsesOf(ticket), 1);
    ASSERT_TRUE(used->inventoryVirtualCurrency && used->inventoryVirtualCurrency->size() == 3u);
    // One use is left and 100 are taken: the count stops at 0 instead of going to -99, and the
    // ticket is removed.
    EXPECT_EQ(Reply<m::ModifyItemUsageDataResponse>(Use(ticket, -100))->RemainingUsage, 0);
    EXPECT_EQ(UsesOf(ticket), -1);
}

TEST_F(LuckyWheelFunctionsTest, TruckWonFromTheWheelAdGetsItsPartsFromTheSetUpCall) {
    // Installs a second seed over the one from SetUp. Cutting the placement's rewards to the first
    // entry makes the prize certain.
    Install([](SeedContent& seed) {
        LuckySeed(seed);
        for (AdPlacement& placement : seed.placements)
            if (placement.placementId == "plc_lucky") placement.rewards.resize(1);  // the big truck's slice only
    });
    SignIn("lucky-ad-player");
    GetAdPlacementsRequest read;
    read.AppId = "MAVO3-Android";
    read.PlacementName = "lucky_wheel_android";
    const auto placements = Sdk<GetAdPlacementsRequest, GetAdPlacementsResult>("GetAdPlacements", read);
    ASSERT_EQ(placements.Placements.size(), 1u);
    RewardAdActivityRequest reward;
    reward.PlacementId = "plc_lucky";
    // The reward id comes from the placement just read, as a client would get it, rather than
    // being written into the test.
    reward.RewardId = placements.Placements[0].RewardId;
    const auto rewarded = Sdk<RewardAdActivityRequest, RewardAdActivityResult>("RewardAdActivity", reward);

    const auto trucks = ItemsOfClass("Truck");
    ASSERT_EQ(trucks.size(), 1u);
    EXPECT_EQ(trucks[0].ItemId, kBigTruck);
    ASSERT_TRUE(rewarded.GrantedItems);
    EXPECT_TRUE(std::any_of(rewarded.GrantedItems->begin(), rewarded.GrantedItems->end(),
                            [&](const auto& item) { return item.ItemInstanceId == trucks[0].ItemInstanceId; }));
    // The reward grants the bare truck; the client's set-up call that follows every granted truck fits it
    // and answers the new parts, so they reach the client's cache at once.
    EXPECT_TRUE(ItemsOfClass("Paint").empty());
    const auto setUp = Reply<m::TruckDataResponse>(
        Run("OnTruckPurchasedFunction", {{"ItemInstanceId", trucks[0].ItemInstanceId}, {"ItemId", kBigTruck}}));
    ASSERT_TRUE(setUp->paint);
    const auto paints = ItemsOfClass("Paint");
    ASSERT_EQ(paints.size(), 1u);
    // The answer must name the paint that is really stored, since the client caches the part under
    // this instance id.
    EXPECT_EQ(setUp->paint->ItemInstanceId, paints[0].ItemInstanceId);
}

}  // namespace
}  // namespace backend_testing
