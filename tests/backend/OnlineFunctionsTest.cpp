// The online-room and hub cloud functions through the game's SDK: room players' trucks and drivers, another
// player's truck look, and the hub connection token.
#include <string>
#include <vector>

#include "backend/support/FunctionFixture.h"
#include "models/functions/SignalRConnectionResponse.h"
#include "models/inventory/InventoryBarBullData.h"
#include "models/inventory/InventoryBodyKitData.h"
#include "models/json/ModelJson.h"
#include "models/online/MultiplayerCharacter.h"
#include "models/online/MultiplayerTruck.h"
#include "models/online/MultiplayerTruckCharacterRequest.h"
#include "models/online/MultiplayerTruckCharacterResponse.h"
#include "models/online/PlayerOnlineInstance.h"
#include "models/online/PlayerTruckBarBullData.h"
#include "models/online/PlayerTruckBodyKitData.h"
#include "models/online/PlayerTruckPaintData.h"
#include "models/online/PlayerTruckRimData.h"
#include "models/online/PlayerTruckVinylData.h"
#include "models/online/RandomPlayer.h"
#include "models/online/RandomPlayerAIRequest.h"
#include "models/online/RandomPlayerAIResponse.h"
#include "platform/backend/service/Database.h"

namespace backend_testing {
namespace {

namespace m = MAVO3::Server::Domain::Models;
using platform::backend::PurchaseItemRequest;
using platform::backend::PurchaseItemResult;
using platform::backend::UpdateUserDataRequest;
using platform::backend::UpdateUserDataResult;
using platform::backend::UpdateUserTitleDisplayNameRequest;
using platform::backend::UpdateUserTitleDisplayNameResult;

// Shipped trucks; the second's factory parts are a white solid paint, steel rims in C0C0C0, "horn_000" and
// "vinyl_000" (FFFFFF).
constexpr const char* kTrago = "truck_hyundai_trago_003";
// A driver sold in store_shop_character, so SetUp can buy it; it is an item id, while the requests
// below carry the instance id that the purchase returns.
constexpr const char* kCharacter = "character_male_001";
constexpr const char* kMetallicPaint = "paint_b3b6b7_metallic_009";
constexpr const char* kBullBar = "bar_bull_001";
// Has the sixteen characters of the other ids here but belongs to no signed-in player, so the
// functions have to look it up to find that out.
constexpr const char* kUnknownPlayer = "00000000000000AA";

// SDK calls and cloud functions act for the player who signed in last. A test that sets up several
// players therefore does everything for one of them before signing in the next, and signing in
// with the same device name again returns to the same account.
class OnlineFunctionsTest : public FunctionFixture {
protected:
    // The balances are set after SignIn because SetBalance works on the current player. They are
    // large enough for the purchases these tests make at shipped prices.
    std::string SignInAs(const std::string& device) {
        std::string id = SignIn(device);
        SetBalance("CM", 1000000);
        SetBalance("DM", 1000);
        return id;
    }

    // Buys at the shipped store price.
    std::string Buy(const std::string& itemId, const std::string& storeId) {
        // Takes the first price listed for the item, and the request repeats that currency and
        // amount. The item must be on sale in the store named, since both lookups are dereferenced
        // directly.
        const auto& price = ShippedSeed().FindStore(storeId)->Find(itemId)->prices.front();
        PurchaseItemRequest request;
        request.ItemId = itemId;
        request.Currency = price.code;
        request.Price = static_cast<std::uint32_t>(price.amount);
        request.CatalogueVersion = "main";
        request.StoreId = storeId;
        auto bought = Sdk<PurchaseItemRequest, PurchaseItemResult>("PurchaseItem", request);
        // Returns the instance id of the bought item, not its catalogue id. A purchase that yields
        // nothing gives an empty string, which these functions read as no item named, so the
        // checks on the answer show the failure.
        return bought.Items.empty() ? std::string() : bought.Items.front().ItemInstanceId;
    }

    void SetDisplayName(const std::string& name) {
        UpdateUserTitleDisplayNameRequest request;
        request.DisplayName = name;
        Sdk<UpdateUserTitleDisplayNameRequest, UpdateUserTitleDisplayNameResult>("UpdateUserTitleDisplayName", request);
    }

    // Writes the profile through the ordinary client call, as text holding JSON. The player can
    // thus put any instance id in it, another player's truck included, and the room function must
    // check ownership itself.
    void SetGeneralProfile(const std::string& truckInstanceId, const std::string& characterInstanceId) {
        UpdateUserDataRequest request;
        request.Data["GeneralProfile"] =
            Json{{"SelectedTruckInstanceId", truckInstanceId}, {"CharacterId", characterInstanceId}}.dump();
        Sdk<UpdateUserDataRequest, UpdateUserDataResult>("UpdateUserData", request);
    }

    // Test set-up outside the rules: an instance's custom data.
    void SetCustomData(const std::string& instanceId, const Json& customData) {
        // Replaces the whole custom_data column, so a key missing from customData is gone
        // afterwards. Writing to the table directly also lets a test set values on an item without
        // going through the game's fitting calls.
        service().db().Prepare("UPDATE items SET custom_data = ? WHERE instance_id = ?").BindAll(customData.dump(), instanceId).Run();
    }

    // playerId is the player looked at, while the call runs as the player signed in. The raw
    // envelope is returned so the caller can unpack it with Reply.
    Json TruckInfo(const std::string& playerId, const std::string& truckId, const std::string& characterId) {
        return Run("MultiplayerPlayerTruckInfoGetFunction",
                   Wire(m::MultiplayerTruckCharacterRequest(playerId, truckId, characterId)));
    }
};

// Three players: Bea with two trucks (the second selected) and a chosen driver, Cy with one truck whose profile
// names a truck that is not his, and the caller with nothing.
class OnlineRoomTest : public OnlineFunctionsTest {
protected:
    // The order matters: Bea's purchases must come before Cy signs in, and Cy's before the caller
    // does. The caller signs in last, so each test starts in the caller's session.
    void SetUp() override {
        bea = SignInAs("online-bea");
        SetDisplayName("Bea");
        // Bought before the Trago, so a fallback to the first truck would answer this one. An
        // answer with the Trago shows that Bea's choice was read.
        beaFirstTruck = Buy(kTruck, "store_truck");
        beaTrago = Buy(kTrago, "store_truck");
        beaCharacter = Buy(kCharacter, "store_shop_character");
        SetGeneralProfile(beaTrago, beaCharacter);

        cy = SignInAs("online-cy");
        cyTruck = Buy(kTruck, "store_truck");
        // Cy names Bea's Trago, which exists but is not his, and no driver. The room answer must
        // then give his own first truck and an empty driver id.
        SetGeneralProfile(beaTrago, "");

        caller = SignInAs("online-caller");
    }

    // Player ids and item instance ids, all filled by SetUp. The trucks and the character hold
    // instance ids, which differ between two trucks of the same model.
    std::string bea, beaFirstTruck, beaTrago, beaCharacter, cy, cyTruck, caller;
};

TEST_F(OnlineRoomTest, RoomPlayersGetTheirChosenOrFirstTruckAndDriver) {
    m::List<m::Shared<m::RandomPlayer>> room{m::Empty};
    // Each entry carries "room name" as its display name. The answers expect "Bea" or an empty
    // name, so the name has to come from the account and not from the request.
    for (const std::string& id : {bea, std::string(kUnknownPlayer), cy, bea, caller, std::string()})
        room->push_back(std::make_shared<m::RandomPlayer>(id, "room name"));
    const auto answer = Reply<m::RandomPlayerAIResponse>(
        Run("MultiplayerRandomPlayerGetFunction", Wire(m::RandomPlayerAIRequest(0, 0, room))));
    ASSERT_TRUE(answer->playerOnlineInstanceList);
    const auto& list = *answer->playerOnlineInstanceList;
    // Must stop the test on a mismatch: the loop below runs over the answer's length and indexes
    // the four expected rows with it.
    ASSERT_EQ(list.size(), 4u);  // the unknown and the empty id are skipped, the repeat kept

    // The rows stand in the order of the request with the skipped ids taken out. The caller owns
    // nothing, and is still listed with empty ids instead of being dropped.
    struct Expected {
        std::string playerId, displayName, truck, character;
    } expected[] = {
        {bea, "Bea", beaTrago, beaCharacter},
        {cy, "", cyTruck, ""},
        {bea, "Bea", beaTrago, beaCharacter},
        {caller, "", "", ""},
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->PlayFabId, expected[i].playerId) << i;
        EXPECT_EQ(list[i]->DisplayName, expected[i].displayName) << i;
        EXPECT_EQ(list[i]->TruckInstanceId, expected[i].truck) << i;
        EXPECT_EQ(list[i]->CharacterInstanceId, expected[i].character) << i;
    }

    // Seventeen well-formed entries that name a real player, so the length of the list is the one
    // thing left to refuse.
    Json seventeen = Json::array();
    for (int i = 0; i < 17; ++i) seventeen.push_back({{"PlayFabId", bea}, {"DisplayName", ""}});
    // A list that is too long is NOT_ALLOWED, while a request of the wrong shape is NULL_ERROR: a
    // bare id where a record belongs, a numeric id, or no list at all.
    struct Case {
        Json parameter;
        const char* error;
    } cases[] = {
        {{{"FirstIndex", 0}, {"ActorNumber", 0}, {"randomPlayerList", seventeen}}, "NOT_ALLOWED"},
        {{{"FirstIndex", 0}, {"ActorNumber", 0}, {"randomPlayerList", {bea}}}, "NULL_ERROR"},
        {{{"randomPlayerList", {{{"PlayFabId", 12}}}}}, "NULL_ERROR"},
        {{{"FirstIndex", 0}}, "NULL_ERROR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorType(Run("MultiplayerRandomPlayerGetFunction", c.parameter)), c.error) << c.parameter.dump();
}

// The caller looks at Bea's trucks, first one with nothing fitted and then one with parts linked
// by hand. Each slot is decided on its own: the fitted part if the truck names one, else the
// factory part, else an empty id.
TEST_F(OnlineRoomTest, TruckLookComesFromFittedPartsElseTheFactory) {
    // A bare truck shows its factory parts.
    auto look = Reply<m::MultiplayerTruckCharacterResponse>(TruckInfo(bea, beaTrago, beaCharacter));
    // The answer names the player who was asked about, not the one who asks.
    EXPECT_EQ(look->PlayFabId, bea);
    ASSERT_TRUE(look->multiplayerCharacter && look->multiplayerTruck);
    EXPECT_EQ(look->multiplayerCharacter->CharacterItemId, kCharacter);
    // The reference points into the answer held by look. Once look is assigned the next answer it
    // may no longer be used, so all checks on the bare truck stand before that.
    const m::MultiplayerTruck& factory = *look->multiplayerTruck;
    EXPECT_EQ(factory.ItemId, kTrago);
    ASSERT_TRUE(factory.playerTruckPaintData && factory.rimFrontLine && factory.playerTruckVinylData);
    EXPECT_EQ(factory.playerTruckPaintData->ItemId, "paint_ffffff_solid_015");
    EXPECT_FALSE(factory.playerTruckPaintData->IsMetallic);
    EXPECT_EQ(factory.playerTruckPaintData->FullBodyColor, "FFFFFF");
    // Softness values travel as text, so the expected value is the string "0" and not a number.
    EXPECT_EQ(factory.playerTruckPaintData->RoofSoftness, "0");
    EXPECT_EQ(factory.rimFrontLine->ItemId, "rim_front_line_000");
    EXPECT_EQ(factory.rimFrontLine->ColorHexCode, "C0C0C0");
    EXPECT_EQ(factory.HornItemId, "horn_000");
    EXPECT_EQ(factory.playerTruckVinylData->ItemId, "vinyl_000");
    EXPECT_EQ(factory.playerTruckVinylData->ColorHexCode, "FFFFFF");
    EXPECT_EQ(factory.AccessoryConsoleItemId, "");
    // This truck has no factory bull bar. The record is still present with an empty item id, so an
    // empty slot differs from a null one.
    ASSERT_TRUE(factory.barBull);
    EXPECT_EQ(factory.barBull->ItemId, "");

    // Fitted parts win over the factory ones.
    SignIn("online-bea");
    // Bea signs in again because a purchase goes to the current player, and the parts have to be
    // hers.
    const std::string paint = Buy(kMetallicPaint, "store_paint");
    const std::string bullBar = Buy(kBullBar, "store_bar_bull");
    // Fitting is recorded on both sides: each part names its truck under "Truck", and the truck
    // names the part under its slot. Custom values are text, so "true" here has to come back as
    // the boolean IsMetallic below.
    SetCustomData(paint, {{"Truck", beaFirstTruck}, {"IsMetallic", "true"}, {"FullBodyColor", "112233"},
                          {"CaliperColor", "000000"}, {"HoodColor", "445566"}, {"RoofColor", "778899"},
                          {"BodySoftness", "0.5"}, {"HoodSoftness", "0.25"}, {"RoofSoftness", "0"}});
    SetCustomData(bullBar, {{"Truck", beaFirstTruck}});
    // Just these two slots are named, which leaves the rims and the rest to the factory parts.
    SetCustomData(beaFirstTruck, {{"Paint", paint}, {"BarBull", bullBar}});
    // Back to the caller, so the fitted look is again read by someone other than its owner.
    SignIn("online-caller");
    look = Reply<m::MultiplayerTruckCharacterResponse>(TruckInfo(bea, beaFirstTruck, ""));
    const m::MultiplayerTruck& fitted = *look->multiplayerTruck;
    EXPECT_EQ(fitted.ItemId, kTruck);
    EXPECT_EQ(fitted.playerTruckPaintData->ItemId, kMetallicPaint);
    EXPECT_TRUE(fitted.playerTruckPaintData->IsMetallic);
    EXPECT_EQ(fitted.playerTruckPaintData->FullBodyColor, "112233");
    EXPECT_EQ(fitted.playerTruckPaintData->HoodColor, "445566");
    EXPECT_EQ(fitted.playerTruckPaintData->RoofColor, "778899");
    EXPECT_EQ(fitted.playerTruckPaintData->BodySoftness, "0.5");
    EXPECT_EQ(fitted.barBull->ItemId, kBullBar);
    ASSERT_TRUE(fitted.barBull->inventoryBarBullData);
    EXPECT_EQ(fitted.barBull->inventoryBarBullData->Truck, beaFirstTruck);
    EXPECT_EQ(fitted.rimFrontLine->ItemId, "rim_front_line_000");  // not fitted: still the factory rim
    // Bea's profile names a driver, yet the empty id in the request gives an empty one. The ids in
    // the request decide here, not the profile.
    EXPECT_EQ(look->multiplayerCharacter->CharacterItemId, "");

    // No truck named: an empty look.
    look = Reply<m::MultiplayerTruckCharacterResponse>(TruckInfo(cy, "", ""));
    // Cy owns a truck, but this function does not fall back to it as the room function does.
    EXPECT_EQ(look->multiplayerTruck->ItemId, "");
    EXPECT_EQ(look->multiplayerTruck->playerTruckPaintData->ItemId, "");
}

TEST_F(OnlineRoomTest, TruckLookOnlyForThatPlayersOwnTruckAndDriver) {
    // Bought by the caller, who is signed in at this point. Owning the truck does not help the
    // caller when the request names Bea as its player.
    const std::string callersTruck = Buy(kTruck, "store_truck");
    // An item that exists but belongs to someone else, or is of the wrong class, is NOT_ALLOWED;
    // swapping Bea's own truck and driver shows the class check. An id that finds nothing and a
    // missing field are NULL_ERROR. An empty truck id is valid for a known player, so leaving the
    // field out is not the same as sending it empty.
    struct Case {
        Json parameter;
        const char* error;
    } cases[] = {
        {{{"PlayFabId", bea}, {"TruckInstanceId", cyTruck}, {"CharacterInstanceId", ""}}, "NOT_ALLOWED"},
        {{{"PlayFabId", bea}, {"TruckInstanceId", callersTruck}, {"CharacterInstanceId", ""}}, "NOT_ALLOWED"},
        {{{"PlayFabId", bea}, {"TruckInstanceId", beaCharacter}, {"CharacterInstanceId", ""}}, "NOT_ALLOWED"},
        {{{"PlayFabId", bea}, {"TruckInstanceId", beaTrago}, {"CharacterInstanceId", beaTrago}}, "NOT_ALLOWED"},
        {{{"PlayFabId", bea}, {"TruckInstanceId", "0000000000000000"}, {"CharacterInstanceId", ""}}, "NULL_ERROR"},
        {{{"PlayFabId", kUnknownPlayer}, {"TruckInstanceId", ""}, {"CharacterInstanceId", ""}}, "NULL_ERROR"},
        {{{"PlayFabId", bea}, {"CharacterInstanceId", ""}}, "NULL_ERROR"},
        {{{"TruckInstanceId", beaTrago}, {"CharacterInstanceId", ""}}, "NULL_ERROR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorType(Run("MultiplayerPlayerTruckInfoGetFunction", c.parameter)), c.error) << c.parameter.dump();
}

// The request is an empty record, so the player the token stands for comes from the session. The
// clock is moved by hand to reach both sides of the expiry.
TEST_F(OnlineFunctionsTest, HubTokenIsTheCallersAndExpiresInAnHour) {
    const std::string playerId = SignIn("online-hub");
    const auto hub = Reply<m::SignalRConnectionResponse>(Run("SignalRConnectionInfoGetFunction", Json::object()));
    EXPECT_EQ(hub->Url, ShippedSeed().config.hubBaseUrl);
    // A missing token becomes an empty string, so it shows up as a failed check on the next line.
    const std::string token = hub->AccessToken.value_or("");
    EXPECT_EQ(service().VerifyHubToken(token), playerId);
    // The clock counts milliseconds: 3,600,000 - 1,000 = 3,599,000, one second before the hour.
    // The token still holds there, and the further 1,000 lands exactly on the hour, where it is
    // already refused.
    clock.Advance(60 * 60 * 1000 - 1000);
    EXPECT_EQ(service().VerifyHubToken(token), playerId);
    clock.Advance(1000);
    EXPECT_EQ(service().VerifyHubToken(token), std::nullopt);

    // A deleted player's token is refused before it expires.
    const auto fresh = Reply<m::SignalRConnectionResponse>(Run("SignalRConnectionInfoGetFunction", Json::object()));
    // Deletion needs the ticket of the current session; an empty error type means the call
    // succeeded. The clock does not move after the fresh token is issued, so its refusal can only
    // come from the missing player.
    EXPECT_EQ(ErrorType(Run("ProfileAccountDeleteFunction", {{"ClientSessionTicket", Ticket()}})), "");
    EXPECT_EQ(service().VerifyHubToken(fresh->AccessToken.value_or("")), std::nullopt);

    // Install starts a service with the edited seed and no earlier accounts, so a new sign-in has
    // to come before the call.
    Install([](SeedContent& seed) { seed.config.hubEnabled = false; });
    SignIn("online-hub");
    EXPECT_EQ(ErrorType(Run("SignalRConnectionInfoGetFunction", Json::object())), "NOT_ALLOWED");
}

}  // namespace
}  // namespace backend_testing
