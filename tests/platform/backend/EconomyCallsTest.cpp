/*
 * Drives the shop side of the backend: purchases, catalogue and store listings, quotes and the
 * balance rules behind them. A typical test signs in a device, writes a starting balance into the
 * database, sends a call under the ticket, and reads the inventory back to see what was charged
 * and stored. Refusals are checked by error code and by an inventory or balance that has not
 * moved. The last two tests skip the calls and use the inventory routines directly, where return
 * values and exceptions are visible. Prices and contents come from the fixture's seed, which a
 * test may alter through Rebuild before it signs anyone in.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/backend/service/Database.h"
#include "platform/backend/service/Inventory.h"
#include "platform/backend/service/PlayerRecords.h"
#include "support/backend/BackendFixture.h"

namespace {

using backend_testing::Json;
using backend_testing::ServiceFixture;
namespace service = platform::backend::service;

// Holds the shortcuts these tests share; a ticket from SignIn identifies the player in the ones
// that touch player data.
class EconomyCallsTest : public ServiceFixture {
protected:
    // Writes the amount straight into the row, so neither the cap nor the checks of Credit apply.
    // It is an UPDATE: it changes a balance row that already exists and creates none, so the
    // player must be signed in first. The bound values follow the order of the question marks.
    void SetBalance(const std::string& ticket, const std::string& code, std::int64_t amount) {
        service()
            .db()
            .Prepare("UPDATE balances SET amount = ? WHERE player_id = ? AND code = ?")
            .BindAll(amount, PlayerIdOf(ticket), code)
            .Run();
    }
    // Returns the whole answer, items and balances together, so that a test can compare two
    // snapshots with one equality check.
    Json Inventory(const std::string& ticket) { return Ok(ticket, "GetUserInventory"); }
    static Json Purchase(const std::string& item, const std::string& currency, std::int64_t price,
                         const std::string& store) {
        // The price is the one the client claims to pay, which the service compares with the
        // store's own. Tests that need a malformed request change or erase a key of the returned
        // object.
        return {{"ItemId", item},
                {"Currency", currency},
                {"Price", price},
                {"CatalogueVersion", "main"},
                {"StoreId", store}};
    }
    // A context for calling the inventory routines directly, as the cloud functions do.
    service::CallContext Context(const std::string& ticket) {
        // The values are matched by position, so their order has to follow the declaration of
        // CallContext.
        return {service(), service().db(), service().seed(), service().seed().config, PlayerIdOf(ticket),
                "",        clock.now};
    }
};

TEST_F(EconomyCallsTest, BuyingATruckChargesTheStorePriceAndStoresOneInstance) {
    const std::string ticket = SignIn("device-1");
    SetBalance(ticket, "CM", 30000);

    const Json items = Ok(ticket, "PurchaseItem", Purchase("truck_a_000", "CM", 10000, "store_truck"))["Items"];
    // An assertion that stops the test, because the lines below index the first element, and
    // reading past the end of a constant JSON array is undefined.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["ItemId"], "truck_a_000");
    EXPECT_EQ(items[0]["ItemClass"], "Truck");
    EXPECT_EQ(items[0]["ParentInstanceId"], "");
    EXPECT_FALSE(items[0].contains("CustomData"));  // trucks stay bare until the truck functions fit them
    // The timestamp is fixed because it comes from the fixture's clock and not from the time of
    // the machine.
    EXPECT_EQ(items[0]["GrantedAt"], "2026-03-02T10:00:00.000Z");

    const Json inventory = Inventory(ticket);
    ASSERT_EQ(inventory["Items"].size(), 1u);
    // The same instance id in both places shows that the answer describes the item that was
    // stored, not a separate one.
    EXPECT_EQ(inventory["Items"][0]["ItemInstanceId"], items[0]["ItemInstanceId"]);
    // 30000 less the price of 10000 leaves 20000. Comparing the whole object also checks that
    // untouched currencies are listed with 0 and not left out.
    EXPECT_EQ(inventory["Balances"], Json({{"CM", 20000}, {"DM", 0}, {"TC", 0}}));
}

TEST_F(EconomyCallsTest, RefusedPurchasesChangeNothing) {
    // The text in "what" is printed when a check fails, since the loop below would otherwise not
    // tell which request went wrong.
    struct Case {
        const char* what;
        Json request;
        int code;
    };
    // Purchase writes "main" into each request, so the version has to be overwritten afterwards.
    // The lambda is called on the spot, which lets the result be const.
    const Json unknownVersion = [] {
        Json request = Purchase("truck_a_000", "CM", 10000, "store_truck");
        request["CatalogueVersion"] = "beta";
        return request;
    }();
    // Erasing the key tests an absent store id apart from an empty one; both are expected to give
    // 1011.
    const Json noStore = [] {
        Json request = Purchase("truck_a_000", "CM", 10000, "");
        request.erase("StoreId");
        return request;
    }();
    // The price must match exactly: 9999 and 10001 are both refused with 1012, as is a currency
    // the store has no price for. RM, an unknown code and a negative price are turned down as bad
    // requests with 1000. An item that exists but is not listed in the named store gets the same
    // 1010 as one that does not exist.
    const Case cases[] = {
        {"a lower price", Purchase("truck_a_000", "CM", 9999, "store_truck"), 1012},
        {"a higher price", Purchase("truck_a_000", "CM", 10001, "store_truck"), 1012},
        {"a currency the store does not price", Purchase("truck_a_000", "DM", 10000, "store_truck"), 1012},
        {"real money", Purchase("truck_c_002", "RM", 499, "store_truck"), 1000},
        {"an unknown currency", Purchase("truck_a_000", "XX", 10000, "store_truck"), 1000},
        {"a negative price", Purchase("truck_a_000", "CM", -10000, "store_truck"), 1000},
        {"an empty store id", Purchase("truck_a_000", "CM", 10000, ""), 1011},
        {"no store id", noStore, 1011},
        {"an unknown store", Purchase("truck_a_000", "CM", 10000, "store_nowhere"), 1011},
        {"an item of another store", Purchase("truck_a_000", "CM", 10000, "store_paint"), 1010},
        {"an unknown item", Purchase("truck_z_999", "CM", 10000, "store_truck"), 1010},
        {"another catalogue version", unknownVersion, 1015},
    };
    const std::string ticket = SignIn("device-1");
    SetBalance(ticket, "CM", 30000);
    // Diamonds are funded as well, so the DM case is refused for its missing store price and not
    // for want of money.
    SetBalance(ticket, "DM", 30000);
    // Taken after both balances are set, since each later snapshot is compared with this one.
    const Json before = Inventory(ticket);
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorCodeOf(Call(ticket, "PurchaseItem", c.request)), c.code) << c.what;
        // The player is the same throughout, so a charge or an item leaked by one case shows up
        // here at once, under that case's name.
        EXPECT_EQ(Inventory(ticket), before) << c.what;
    }
}

TEST_F(EconomyCallsTest, TooLittleCashIsRefusedAndChangesNothing) {
    const std::string ticket = SignIn("device-1");
    // One unit short of the price of 10000, the closest balance that must still be refused.
    SetBalance(ticket, "CM", 9999);
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "PurchaseItem", Purchase("truck_a_000", "CM", 10000, "store_truck"))), 1013);
    const Json inventory = Inventory(ticket);
    EXPECT_TRUE(inventory["Items"].empty());
    // The balance stays at 9999: a charge that cannot be met in full takes nothing, not even what
    // is there.
    EXPECT_EQ(inventory["Balances"]["CM"], 9999);
}

TEST_F(EconomyCallsTest, AnOwnedUniqueItemIsNotSoldTwice) {
    const std::string ticket = SignIn("device-1");
    SetBalance(ticket, "CM", 30000);
    Ok(ticket, "PurchaseItem", Purchase("truck_a_000", "CM", 10000, "store_truck"));
    // After the first purchase 20000 is left, enough for a second truck, so this refusal can only
    // come from ownership and carries 1014, not the 1013 of an empty purse.
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "PurchaseItem", Purchase("truck_a_000", "CM", 10000, "store_truck"))), 1014);
    const Json inventory = Inventory(ticket);
    EXPECT_EQ(inventory["Items"].size(), 1u);
    EXPECT_EQ(inventory["Balances"]["CM"], 20000);

    // Parts are not unique: a second paint is a second instance.
    Ok(ticket, "PurchaseItem", Purchase("paint_ffffff_solid_015", "CM", 500, "store_paint"));
    Ok(ticket, "PurchaseItem", Purchase("paint_ffffff_solid_015", "CM", 500, "store_paint"));
    // One truck and two paints make three; the refused second truck adds nothing.
    EXPECT_EQ(Inventory(ticket)["Items"].size(), 3u);
}

TEST_F(EconomyCallsTest, ABundleAnswersItsOwnInstanceThenItsContentsAndCreditsItsCurrencies) {
    Rebuild([](service::SeedContent& seed) {
        // Assigning the map replaces all prices of the pack's first store entry, so 10 DM becomes
        // its only price and PurchaseItem can sell it. RM is refused by that call.
        for (service::Store& store : seed.stores)
            if (store.storeId == "store_pro_pack") store.items[0].prices = {{"DM", 10}};
    });
    const std::string ticket = SignIn("device-1");
    SetBalance(ticket, "DM", 15);

    const Json items = Ok(ticket, "PurchaseItem", Purchase("zanvo_pro_pack", "DM", 10, "store_pro_pack"))["Items"];
    // Two entries are expected: the bundle's own instance first, then the one item it contains.
    // The order matters to the checks below, which find the parent at index 0.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["ItemId"], "zanvo_pro_pack");
    EXPECT_EQ(items[0]["ParentInstanceId"], "");
    EXPECT_EQ(items[1]["ItemId"], "boost_no_ads");
    // A bundled item points to the instance that brought it, whereas the bundle itself has an
    // empty parent.
    EXPECT_EQ(items[1]["ParentInstanceId"], items[0]["ItemInstanceId"]);

    const Json inventory = Inventory(ticket);
    // The stored list equals the answer field by field and in the same order.
    EXPECT_EQ(inventory["Items"], items);
    // The charge comes off and the contents are added: 15 - 10 + 100 = 105 DM, and 0 + 50000 CM.
    EXPECT_EQ(inventory["Balances"], Json({{"CM", 50000}, {"DM", 105}, {"TC", 0}}));
}

TEST_F(EconomyCallsTest, ACurrencyPackIsCreditedAndNotStored) {
    const std::string ticket = SignIn("device-1");
    SetBalance(ticket, "DM", 25);
    const Json items = Ok(ticket, "PurchaseItem", Purchase("zanvo_cash_50k", "DM", 10, "store_shop_cash"))["Items"];
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["ItemId"], "zanvo_cash_50k");
    EXPECT_EQ(items[0]["ItemClass"], "Cash");
    // The pack gets an instance id in the answer although it is never stored, so a client can
    // treat it like other granted items.
    EXPECT_EQ(items[0]["ItemInstanceId"].get<std::string>().size(), 16u);

    const Json inventory = Inventory(ticket);
    EXPECT_TRUE(inventory["Items"].empty());
    // 25 - 10 leaves 15 DM, and the pack adds 50000 CM to a balance of 0.
    EXPECT_EQ(inventory["Balances"], Json({{"CM", 50000}, {"DM", 15}, {"TC", 0}}));
}

TEST_F(EconomyCallsTest, AFaultBetweenChargeAndGrantLeavesEverythingAsItWas) {
    const std::string ticket = SignIn("device-1");
    SetBalance(ticket, "CM", 30000);
    const Json before = Inventory(ticket);
    // The hook receives the name of the point reached and throws at one of them only: when the
    // cash has been taken but the truck has not been granted. Without a transaction around both
    // steps the player would lose 10000 CM here.
    service().db().SetFaultHook([](std::string_view point) {
        if (point == "after-charge") throw service::StorageError("injected");
    });
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "PurchaseItem", Purchase("truck_a_000", "CM", 10000, "store_truck"))), 1091);
    // Removed before anything else is bought, or the retry below would fail at the same point.
    service().db().SetFaultHook({});
    EXPECT_EQ(Inventory(ticket), before);
    // Nothing half-done is left behind: the same purchase now goes through once.
    Ok(ticket, "PurchaseItem", Purchase("truck_a_000", "CM", 10000, "store_truck"));
    EXPECT_EQ(Inventory(ticket)["Balances"]["CM"], 20000);
}

TEST_F(EconomyCallsTest, ATimedOfferSellsForGameCurrencyOnlyWhileItRuns) {
    const Json lastDate = {{"Hour", 0}, {"Day", 2}, {"Month", 3}, {"Year", 2026}};  // 2026-03-02 00:00 UTC, past
    // The offers are added to the seed before sign-in, so both players meet the altered catalogue.
    Rebuild([&](service::SeedContent& seed) {
        // Builds offers that differ in id and last date alone. Each one contains a truck and 5 DM.
        auto offer = [](const char* id, Json last) {
            service::CatalogueItem item;
            item.itemId = id;
            item.itemClass = "SpecialOffer";
            item.displayName = id;
            item.customData = {{"DefaultProduct", ""},
                               {"ConsumableType", "ConsumeAndAvailability"},
                               {"LastConsumeDate", std::move(last)},
                               {"AvailabilityMinute", 60},
                               {"FirstFreeItemId", ""}};
            item.bundle = service::CatalogueBundle{{"truck_b_001"}, {{"DM", 5}}, {}};
            return item;
        };
        seed.catalogue.push_back(
            offer("offer_windowed", Json{{"Hour", 24}, {"Day", 31}, {"Month", 12}, {"Year", 2099}}));
        seed.catalogue.push_back(offer("offer_ended", lastDate));
        // Both offers cost the same 10 DM, which rules out the price as the reason for a different
        // outcome.
        seed.stores.push_back(
            {"store_special_offer", {{"offer_windowed", {{"DM", 10}}}, {"offer_ended", {{"DM", 10}}}}});
    });
    // Two players are needed: the first buys the offer and then owns its unique truck, so a second
    // try by the same player could be refused for that reason, with the same code 1014.
    const std::string early = SignIn("device-1"), late = SignIn("device-2");
    // Both players' windows end at 11:00; the clock reads 10:00.
    const Json window = {{"profileBundleDataList",
                          {{{"BundleId", "offer_windowed"},
                            {"AvailableTime", {{"Hour", 11.0}, {"Day", 2}, {"Month", 3}, {"Year", 2026}}}}}}};
    for (const std::string& ticket : {early, late}) {
        SetBalance(ticket, "DM", 100);
        // The window is written as a stored record of the player, keyed by the offer's id, so the
        // test decides when it ends.
        service::PutReadOnlyRecord(service().db(), PlayerIdOf(ticket), "ProfileBundle", window, clock.now);
    }
    EXPECT_EQ(ErrorCodeOf(Call(early, "PurchaseItem", Purchase("offer_ended", "DM", 10, "store_special_offer"))), 1014);
    const Json bought = Ok(early, "PurchaseItem", Purchase("offer_windowed", "DM", 10, "store_special_offer"))["Items"];
    // The offer's own instance comes first and the truck second, as with other bundles.
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_EQ(bought[1]["ItemId"], "truck_b_001");

    // 3600000 ms is one hour, so the clock lands exactly on the end of the window. The refusal
    // that follows shows that the end itself no longer counts as inside.
    clock.Advance(3600000);  // 11:00: the window is over
    EXPECT_EQ(ErrorCodeOf(Call(late, "PurchaseItem", Purchase("offer_windowed", "DM", 10, "store_special_offer"))),
              1014);
    // The full 100 DM remain, so the expired offer was refused without a charge.
    EXPECT_EQ(Inventory(late)["Balances"]["DM"], 100);
}

TEST_F(EconomyCallsTest, CatalogueAndStoresAreServedInSeedOrder) {
    const std::string ticket = SignIn("device-1");
    const Json catalogue = Ok(ticket, "GetCatalogItems", {{"CatalogueVersion", "main"}})["Items"];
    // The size is compared with the live seed, so adding catalogue items does not break this
    // check; only the first position is fixed by name.
    ASSERT_EQ(catalogue.size(), service().seed().catalogue.size());
    EXPECT_EQ(catalogue[0]["ItemId"], "truck_a_000");
    // Custom data travels as JSON text inside a string, which is why it is compared with the
    // dumped form and not with the object.
    EXPECT_EQ(catalogue[0]["CustomData"], service().seed().catalogue[0].customData.dump());
    // Stays null if the pack is not found, and the comparison below then fails.
    Json proPack;
    for (const Json& item : catalogue)
        if (item["ItemId"] == "zanvo_pro_pack") proPack = item;
    // The empty drop table list must be written as Json::array(), because empty braces would give
    // null. The service answers an empty list and does not omit the key.
    EXPECT_EQ(proPack["Bundle"], Json({{"ItemIds", {"boost_no_ads"}},
                                       {"Currencies", {{"CM", 50000}, {"DM", 100}}},
                                       {"DropTableIds", Json::array()}}));
    EXPECT_EQ(proPack["Bundle"]["Currencies"].begin().key(), "CM");
    for (const Json& item : catalogue)
        if (item["ItemId"] == "cash_25k") {
            // An item without custom data has no such key at all, rather than a null or an empty
            // string.
            EXPECT_FALSE(item.contains("CustomData"));
        }

    const Json paints =
        Ok(ticket, "GetStoreItems", {{"CatalogueVersion", "main"}, {"StoreId", "store_paint"}})["Items"];
    ASSERT_EQ(paints.size(), 2u);
    EXPECT_EQ(paints[1]["ItemId"], "paint_ff0000_metallic_001");
    // Comparing text instead of objects fixes the order of the keys as well: CM before DM.
    EXPECT_EQ(paints[1]["Prices"].dump(), R"({"CM":1500,"DM":3})");

    EXPECT_EQ(ErrorCodeOf(Call(ticket, "GetStoreItems", {{"CatalogueVersion", "main"}, {"StoreId", "store_x"}})), 1011);
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "GetCatalogItems", {{"CatalogueVersion", "beta"}})), 1015);
}

TEST_F(EconomyCallsTest, StartPurchaseOnlyQuotesAndOrdersAreNotSupported) {
    const std::string ticket = SignIn("device-1");
    SetBalance(ticket, "CM", 30000);
    const Json item = {{"ItemId", "truck_a_000"}, {"Quantity", 1}};
    // The request names no currency; the quote lists the prices the store has for each item.
    const Json quote = Ok(ticket, "StartPurchase", {{"StoreId", "store_truck"}, {"Items", {item}}});
    // Parsed from text because nested braces in C++ can be read either as a list or as an object.
    EXPECT_EQ(quote["Items"], Json::parse(R"([{"ItemId":"truck_a_000","Prices":{"CM":10000}}])"));
    EXPECT_FALSE(quote["OrderId"].get<std::string>().empty());
    // A quote takes no money: the 30000 set above is still complete.
    EXPECT_EQ(Inventory(ticket)["Balances"]["CM"], 30000);

    // This paint is sold, but in store_paint, so asking store_truck for it gives 1010.
    const Json other = {{"ItemId", "paint_ffffff_solid_015"}};
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "StartPurchase", {{"StoreId", "store_truck"}, {"Items", {other}}})), 1010);
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "StartPurchase", {{"StoreId", "store_x"}, {"Items", {item}}})), 1011);
    // The order id is the one the quote has just issued, so the refusal is not about an unknown
    // order.
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "PayForPurchase", {{"OrderId", quote["OrderId"]}})), 1092);
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "ConfirmPurchase", {{"OrderId", quote["OrderId"]}})), 1092);
}

TEST_F(EconomyCallsTest, BalancesStayWithinZeroAndTheLargest32BitAmount) {
    const std::string ticket = SignIn("device-1");
    service::CallContext ctx = Context(ticket);
    service::Credit(ctx, "CM", service::kMaxBalance - 5);
    // The sum would pass the limit by 995, and the balance stops at the limit instead of
    // overflowing or throwing.
    service::Credit(ctx, "CM", 1000);
    // An amount far above the limit is accepted too, and is cut down in the same way.
    service::Credit(ctx, "DM", INT64_MAX);
    EXPECT_EQ(service::Balances(ctx), Json({{"CM", service::kMaxBalance}, {"DM", service::kMaxBalance}, {"TC", 0}}));

    service::Credit(ctx, "TC", 40);
    // Charge is all or nothing: 41 from 40 returns false and leaves the 40 alone, while exactly 40
    // succeeds and leaves 0.
    EXPECT_FALSE(service::Charge(ctx, "TC", 41));
    EXPECT_EQ(service::Balance(ctx, "TC"), 40);
    EXPECT_TRUE(service::Charge(ctx, "TC", 40));
    EXPECT_EQ(service::Balance(ctx, "TC"), 0);

    service::Credit(ctx, "TC", 30);
    // ChargeUpTo takes whatever is there and returns the amount taken, so asking for 50 with a
    // balance of 30 yields 30 and empties the purse.
    EXPECT_EQ(service::ChargeUpTo(ctx, "TC", 50), 30);
    EXPECT_EQ(service::Balance(ctx, "TC"), 0);

    // A negative credit would be a hidden charge, so it throws and is not clamped. RM has no
    // balance to credit and is refused likewise.
    EXPECT_THROW(service::Credit(ctx, "CM", -1), std::invalid_argument);
    EXPECT_THROW(service::Credit(ctx, "RM", 1), std::invalid_argument);
}

TEST_F(EconomyCallsTest, GrantsGiveTicketsTheirUsesAndDrawsAvoidOwnedUniques) {
    const std::string ticket = SignIn("device-1");
    service::CallContext ctx = Context(ticket);

    const auto tickets = service::Grant(ctx, "zanvo_lucky_spin_20");
    ASSERT_EQ(tickets.size(), 1u);
    // The number of uses is kept as text, so a JSON number 20 would not compare equal.
    EXPECT_EQ(tickets[0].customData, Json({{"RemainingCount", "20"}}));

    // The wheel's table holds the truck bundle (weight 1) and two currency prizes. Once the truck is owned the
    // bundle is never drawn, and a pure container is never stored.
    const auto truck = service::Grant(ctx, "truck_b_001_bundle");
    // Only the truck is returned. This bundle gets no instance of its own, unlike zanvo_pro_pack
    // above.
    ASSERT_EQ(truck.size(), 1u);
    EXPECT_EQ(truck[0].itemId, "truck_b_001");
    // The truck is unique and already owned, so nothing is left to grant; the result is empty and
    // not an error.
    EXPECT_TRUE(service::Grant(ctx, "truck_b_001_bundle").empty());
    // Draws are random, so a single one would prove little; 200 give a wrongly included truck many
    // chances to appear.
    for (int i = 0; i < 200; ++i) {
        const auto drawn = service::Grant(ctx, "lucky_wheel_main");
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_NE(drawn[0].itemId, "truck_b_001");
        // The remaining prizes are currency: they are reported to the caller but add no inventory
        // item.
        EXPECT_FALSE(drawn[0].stored);
    }
    const auto owned = service::ListItems(service().db(), PlayerIdOf(ticket));
    // Still two items after 200 draws, listed in the order in which they were granted.
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0].itemId, "zanvo_lucky_spin_20");
    EXPECT_EQ(owned[1].itemId, "truck_b_001");
    EXPECT_TRUE(service::FindItem(service().db(), PlayerIdOf(ticket), owned[1].instanceId).has_value());
    // The lookup is bound to the player: a valid instance id is not found under somebody else's
    // id.
    EXPECT_FALSE(service::FindItem(service().db(), "someone-else", owned[1].instanceId).has_value());
}

}  // namespace
