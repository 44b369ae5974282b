// The profile family through the game's SDK: login bookkeeping, profile creation, daily-login and ad state, mail,
// follow-us rewards and account deletion. Every success is read with the game's own records.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "backend/support/FunctionFixture.h"
#include "models/economy/JovCurrency.h"
#include "models/functions/DeleteAccountDataResponse.h"
#include "models/functions/FollowUsDataResponse.h"
#include "models/functions/OnLoginDataResponse.h"
#include "models/functions/ProfileAdDataResponse.h"
#include "models/functions/ProfileDailyLoginDataResponse.h"
#include "models/functions/ProfileDataDefaultRequest.h"
#include "models/functions/ProfileDataResponse.h"
#include "models/functions/TruckDataResponse.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/inventory/InventoryPaint.h"
#include "models/inventory/InventoryRimFrontLine.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/json/ModelJson.h"
#include "models/profile/AchievementStatistics.h"
#include "models/profile/JovNews.h"
#include "models/profile/LevelList.h"
#include "models/profile/MissionList.h"
#include "models/profile/ProfileAd.h"
#include "models/profile/ProfileBundle.h"
#include "models/profile/ProfileBundleData.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileNews.h"
#include "models/profile/ProfileSocialMedia.h"
#include "models/profile/ProfileSocialMediaData.h"
#include "models/profile/ProfileStatistics.h"
#include "models/profile/ProfileTime.h"
#include "models/profile/ProfileVIP.h"
#include "models/profile/ProfileWatchToEarn.h"
#include "models/values/JovTimeData.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/ServiceTime.h"
#include "platform/crypto/Crypto.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace sdk = platform::backend;
using backend_testing::FunctionFixture;
using backend_testing::Json;
using platform::backend::service::JovTimeOf;

// Creation grants this truck to a player who owns none; a truck bought earlier takes its place.
constexpr const char* kStarterTruck = "truck_daf_xf_018";
// In milliseconds, the unit of the fixture's clock.
constexpr std::int64_t kMinute = 60000;

// Reads a null text as an empty string, so a missing id fails a comparison with a real one instead
// of throwing. Where null and empty must be told apart, look at the value itself.
std::string Text(const M::Text& text) { return text.value_or(""); }

// The functions under test and the SDK helpers act for the player who signed in last. Statistic
// and RowsOf read the tables directly and take a player id, so they also work for a player who is
// signed out or deleted.
class ProfileFunctionsTest : public FunctionFixture {
protected:
    // The creation request as the game writes it: a general profile still in Create with the chosen character.
    static Json CreateRequest(const std::string& characterItemId) {
        // Favourite truck and gender are set to values a test can recognise, since creation has to
        // carry them into the stored profile. CharacterId holds an item id here; creation replaces
        // it with the id of the granted instance.
        M::ProfileDataDefaultRequest request;
        request.CharacterItemId = characterItemId;
        request.profileGeneral->ProfileState = M::ProfileState::Create;
        request.profileGeneral->CharacterId = characterItemId;
        request.profileGeneral->FavoriteTuckId = "truck_volvo_fm_006";
        request.profileGeneral->genderType = M::GenderType::Female;
        // Written by the game's own serialiser and parsed back, so a test starts from the real
        // wire form and can then change or remove single fields.
        return Json::parse(M::ModelJson::Write(request));
    }

    // Creates the profile of the current player and expects success. A second call on the same
    // account is a repeat, which answers the existing profile.
    std::shared_ptr<M::ProfileDataResponse> Create(const std::string& characterItemId = "character_male_000") {
        return Reply<M::ProfileDataResponse>(Run("ProfileCreateFunction", CreateRequest(characterItemId)));
    }

    // A stored value as the game reads it at start-up (a value that does not parse would stop its start-up).
    template <class R>
    std::shared_ptr<R> Stored(const std::string& key, bool readOnly = true) {
        sdk::GetUserDataRequest request;
        request.Keys = std::vector<std::string>{key};
        // Two stores share this helper. Records the player may write, such as GeneralProfile, are
        // read with readOnly false; records kept by the service, such as ProfileNews or
        // DailyLoginProfile, are read-only data.
        const auto result = Sdk<sdk::GetUserDataRequest, sdk::GetUserDataResult>(
            readOnly ? "GetUserReadOnlyData" : "GetUserData", request);
        const auto it = result.Data.find(key);
        if (it == result.Data.end()) {
            // The fatal ASSERT macros need a function returning void, so a missing key is recorded
            // as a failure and a default record is returned to let the test go on.
            ADD_FAILURE() << key << " is not stored";
            return std::make_shared<R>();
        }
        auto read = M::ModelJson::Read<R>(it->second.Value);
        EXPECT_TRUE(read.Ok()) << key << ": " << read.Error();
        return read.Ok() && read.Value() ? read.Value() : std::make_shared<R>();
    }

    std::vector<sdk::ItemInstance> Inventory() {
        return Sdk<sdk::GetUserInventoryRequest, sdk::GetUserInventoryResult>("GetUserInventory", {}).Items;
    }

    // The same call the client uses, replacing the whole stored value. Tests use it to play a
    // client that resets its profile or finishes the tutorial.
    void StoreGeneralProfile(const M::ProfileGeneral& general) {
        sdk::UpdateUserDataRequest request;
        request.Data["GeneralProfile"] = M::ModelJson::Write(general);
        Sdk<sdk::UpdateUserDataRequest, sdk::UpdateUserDataResult>("UpdateUserData", request);
    }

    std::int64_t Statistic(const std::string& playerId, const std::string& name) {
        auto row = service().db().Prepare("SELECT value FROM statistics WHERE player_id = ? AND name = ?");
        row.BindAll(playerId, name);
        // -1 means there is no row, so a check for 0 also proves that the statistic was created.
        return row.Step() ? row.Int(0) : -1;
    }

    // Milliseconds on the scale of clock.now, with -1 for a missing time. The tests compare these
    // with a tolerance of one second.
    static std::int64_t TimeMs(const std::shared_ptr<M::JovTimeData>& time) {
        return time ? time->ToDateTime().time_since_epoch().count() : -1;
    }

    // Rows a player holds in each table that names players.
    std::map<std::string, std::int64_t> RowsOf(const std::string& playerId) {
        // A map from table name to row count, so two snapshots can be compared whole and a failure
        // shows which table differs.
        std::map<std::string, std::int64_t> rows;
        // A new table that has a player_id column must be added here, or the deletion test will
        // not notice rows left in it.
        for (const char* table : {"players", "logins", "sessions", "player_data", "read_only_data", "statistics",
                                  "stat_accumulators", "items", "balances", "ad_views", "ad_current_reward",
                                  "ad_activity", "usage_acks", "push_tokens", "player_events", "receipts_used"}) {
            // A table name cannot be bound as a parameter, so it is joined into the text from the
            // fixed list above; the player id is bound.
            auto count = service().db().Prepare(std::string("SELECT COUNT(*) FROM ") + table + " WHERE player_id = ?");
            count.Bind(1, playerId);
            count.Step();
            rows[table] = count.Int(0);
        }
        // A friendship names players in two columns, so rows are counted from either side. Two
        // players who each added the other give 2.
        auto friends = service().db().Prepare("SELECT COUNT(*) FROM friends WHERE player_id = ? OR friend_id = ?");
        friends.BindAll(playerId, playerId);
        friends.Step();
        rows["friends"] = friends.Int(0);
        return rows;
    }
};

// ---- Profile creation ------------------------------------------------------------------------------------------

TEST_F(ProfileFunctionsTest, ProfileCreationGrantsTheStarterSetOnceAndLaterAnswersTheSameProfile) {
    // Creates a profile, checks every record it leaves behind, then repeats the call after
    // changing balance, statistic and profile, so that anything granted or reset a second time
    // would show.
    const std::string playerId = SignIn("device-create");
    // Login already stores a daily-login record, so creation here runs on an account that is not
    // blank.
    Run("OnLoginFunction", Json::object());

    Json request = CreateRequest("character_female_000");
    request["profileGame"]["Distance"] = 2500.0;  // metres of a drive before creation count once, after the reset
    const auto created = Reply<M::ProfileDataResponse>(Run("ProfileCreateFunction", request));
    // The request said Create; a successful creation moves the state on to Tutorial.
    EXPECT_EQ(created->ProfileState, M::ProfileState::Tutorial);

    // The chosen character.
    const auto characters = ItemsOfClass("Character");
    // Stops the test unless there is exactly one, both to show that a single character was granted
    // and because the next lines index it.
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0].ItemId, "character_female_000");
    EXPECT_EQ(Text(created->inventoryCharacter->ItemInstanceId), characters[0].ItemInstanceId);

    // The starter truck, fitted with each of its factory parts, all named in the answer.
    const auto trucks = ItemsOfClass("Truck");
    ASSERT_EQ(trucks.size(), 1u);
    EXPECT_EQ(trucks[0].ItemId, kStarterTruck);
    const auto& truckResponse = *created->TruckDataResponse;
    EXPECT_EQ(Text(truckResponse.ItemInstanceId), trucks[0].ItemInstanceId);
    // One expected factory part: its inventory class, its item id, and the instance id that the
    // answer's truck data holds for its slot.
    struct Part {
        const char* itemClass;
        const char* itemId;
        M::Text truckData;
    };
    const Part parts[] = {
        {"Paint", "paint_ffffff_solid_015", truckResponse.inventoryTruckData->PaintInstanceId},
        {"RimFrontLine", "rim_front_line_000", truckResponse.inventoryTruckData->RimFrontLineInstanceId},
        {"WindowTint", "window_tint_000", truckResponse.inventoryTruckData->WindowTintInstanceId},
        {"Horn", "horn_000", truckResponse.inventoryTruckData->HornInstanceId},
        {"Led", "led_000", truckResponse.inventoryTruckData->LedInstanceId},
        {"Interior", "interior_default_000", truckResponse.inventoryTruckData->InteriorInstanceId},
        {"Vinyl", "vinyl_000", truckResponse.inventoryTruckData->VinylInstanceId}};
    // Each part is tied to the truck in both directions. The inventory must hold exactly one item
    // of the class, its custom data must name the truck, and the truck data in the answer must
    // name that same instance.
    for (const Part& part : parts) {
        const auto owned = ItemsOfClass(part.itemClass);
        ASSERT_EQ(owned.size(), 1u) << part.itemClass;
        EXPECT_EQ(owned[0].ItemId, part.itemId);
        ASSERT_TRUE(owned[0].CustomData.has_value()) << part.itemClass;
        const auto* truck = owned[0].CustomData->Find("Truck");
        ASSERT_NE(truck, nullptr) << part.itemClass;
        EXPECT_EQ(*truck, trucks[0].ItemInstanceId) << part.itemClass;
        EXPECT_EQ(Text(part.truckData), owned[0].ItemInstanceId) << part.itemClass;
    }
    // The part records come with the answer that creates them; the repeat further down leaves the
    // paint out.
    ASSERT_TRUE(truckResponse.paint && truckResponse.rimFrontLine);
    EXPECT_EQ(Text(truckResponse.paint->ItemInstanceId), Text(truckResponse.inventoryTruckData->PaintInstanceId));

    // The starting balances, in the answer and in the inventory.
    const auto& balances = *truckResponse.inventoryVirtualCurrency;
    EXPECT_EQ(*balances.Find("CM"), 30000);
    EXPECT_EQ(*balances.Find("DM"), 20);
    // A currency with a zero balance is listed too. Find would otherwise return a null pointer,
    // which this line dereferences.
    EXPECT_EQ(*balances.Find("TC"), 0);
    EXPECT_EQ(BalanceOf("CM"), 30000);
    EXPECT_EQ(BalanceOf("DM"), 20);

    // The rest of the new profile.
    EXPECT_EQ(created->profileTime->jovTimeData->Year, 2024);
    EXPECT_EQ(created->profileTime->jovTimeData->Hour, 8.0f);
    EXPECT_EQ(created->profileStatistics->Experience, 0);
    // The list has to be present and empty: a null list fails the first half of the check.
    EXPECT_TRUE(created->MissionList->LevelList.has_value() && created->MissionList->LevelList->empty());
    // The general profile is the one record here kept in the player's own data, hence the false.
    const auto general = Stored<M::ProfileGeneral>("GeneralProfile", false);
    EXPECT_EQ(general->ProfileState, M::ProfileState::Tutorial);
    // The request carried the item id character_female_000 in this field; the stored record holds
    // the instance id instead.
    EXPECT_EQ(Text(general->CharacterId), characters[0].ItemInstanceId);
    EXPECT_EQ(Text(general->SelectedTruckInstanceId), trucks[0].ItemInstanceId);
    EXPECT_EQ(Text(general->FavoriteTuckId), "truck_volvo_fm_006");
    EXPECT_EQ(general->genderType, M::GenderType::Female);
    const auto follows = Stored<M::ProfileSocialMedia>("SocialMediaFollow");
    // One entry for each of the four networks, all starting unfollowed, so a first follow flips an
    // existing entry.
    ASSERT_EQ(follows->ProfileSocialMediaDataList->size(), 4u);
    for (const auto& follow : *follows->ProfileSocialMediaDataList) EXPECT_FALSE(follow->IsFollow);
    EXPECT_EQ(Stored<M::ProfileVIP>("VIPProfile")->rechargeableCurrency->CurrencyCode, M::CurrencyCode::DM);
    EXPECT_TRUE(Stored<M::ProfileNews>("ProfileNews")->newsList->empty());
    // These calls are made for the checks inside Stored: a missing or unreadable value fails the
    // test, though the result is not used.
    Stored<M::ProfileAd>("ProfileAd");
    Stored<M::ProfileDailyLogin>("DailyLoginProfile");
    Stored<M::ProfileBundle>("ProfileBundle");
    for (const char* statistic : {"Experience", "SkillPoint", "VIPLevel", "LuckyWheelSpinCount", "CriminalCount",
                                  "PlayTime", "PassExperience", "CleanCount", "OilCount"})
        EXPECT_EQ(Statistic(playerId, statistic), 0) << statistic;
    // The 2500 metres sent count as 2 whole kilometres. Counting the drive twice would give 4 or
    // 5, and resetting the statistics after adding it would give 0.
    EXPECT_EQ(Statistic(playerId, "TotalDistance"), 2);

    // A repeat, after the client overwrote its general profile with a default one (a sign-in without a display
    // name does that), grants, credits and resets nothing and answers the same profile, mending the record.
    const auto itemsBefore = Inventory();
    // 1234 here and 500 for Experience below are values creation does not write itself (30000 and
    // 0), so a second grant or reset could not go unseen.
    SetBalance("CM", 1234);
    service()
        .db()
        .Prepare("UPDATE statistics SET value = 500 WHERE player_id = ? AND name = 'Experience'")
        .Bind(1, playerId)
        .Run();
    // A default record has lost the character, the selected truck and the tutorial state; the
    // repeat has to find them again from what the player owns.
    M::ProfileGeneral overwritten;
    overwritten.ProfileState = M::ProfileState::Create;
    StoreGeneralProfile(overwritten);

    // Asks for a different character on purpose. The repeat must answer the one already granted
    // and not add another.
    const auto again = Create("character_male_000");
    EXPECT_EQ(again->ProfileState, M::ProfileState::Tutorial);
    EXPECT_EQ(Text(again->inventoryCharacter->ItemInstanceId), characters[0].ItemInstanceId);
    EXPECT_EQ(Text(again->TruckDataResponse->ItemInstanceId), trucks[0].ItemInstanceId);
    EXPECT_EQ(Text(again->TruckDataResponse->inventoryTruckData->PaintInstanceId),
              Text(truckResponse.inventoryTruckData->PaintInstanceId));
    EXPECT_FALSE(again->TruckDataResponse->paint) << "no part is made by a repeat";
    // The repeat reports the present balance and not the starting 30000.
    EXPECT_EQ(*again->TruckDataResponse->inventoryVirtualCurrency->Find("CM"), 1234);
    EXPECT_EQ(again->profileStatistics->Experience, 500);
    EXPECT_EQ(Inventory().size(), itemsBefore.size());
    EXPECT_EQ(BalanceOf("CM"), 1234);
    // Read again after the repeat to show that the stored record was mended as well, not just the
    // answer.
    const auto mended = Stored<M::ProfileGeneral>("GeneralProfile", false);
    EXPECT_EQ(mended->ProfileState, M::ProfileState::Tutorial);
    EXPECT_EQ(Text(mended->CharacterId), characters[0].ItemInstanceId);
    EXPECT_EQ(Text(mended->SelectedTruckInstanceId), trucks[0].ItemInstanceId);

    // Once the player has finished the tutorial, the profile answers Done.
    M::ProfileGeneral finished = *mended;
    finished.ProfileState = M::ProfileState::Done;
    StoreGeneralProfile(finished);
    // The stored state decides the answer: Create was answered as Tutorial above, while Done is
    // kept as Done.
    EXPECT_EQ(Create()->ProfileState, M::ProfileState::Done);
}

// A character that cannot be granted does not stop creation; the first allowed one is given
// instead. Ids of the wrong type or of 65 characters are another matter and are refused in the
// malformed-request test.
TEST_F(ProfileFunctionsTest, ProfileCreationFallsBackToTheFirstAllowedCharacter) {
    struct Case {
        const char* what;
        // Held as JSON because one of the cases sends null.
        Json characterItemId;
        const char* granted;
    };
    // character_male_001 is a real item, but one that is sold and not open to a new profile, so it
    // ends in the same fallback as an unknown id or none.
    const Case cases[] = {
        {"an allowed character", "character_female_000", "character_female_000"},
        {"a shop character", "character_male_001", "character_male_000"},
        {"an id of no item", "character_nobody", "character_male_000"},
        {"no character", nullptr, "character_male_000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh service for each case. On a shared one the same device would return to the same
        // account, and the later cases would just repeat the first creation.
        Install();
        SignIn("device-character");
        // The general profile inside carries an empty character id, so the outer CharacterItemId
        // set on the next line is the field that decides.
        Json request = CreateRequest("");
        request["CharacterItemId"] = c.characterItemId;
        const auto created = Reply<M::ProfileDataResponse>(Run("ProfileCreateFunction", request));
        const auto characters = ItemsOfClass("Character");
        ASSERT_EQ(characters.size(), 1u);
        EXPECT_EQ(characters[0].ItemId, c.granted);
        EXPECT_EQ(Text(created->inventoryCharacter->ItemId), c.granted);
        EXPECT_EQ(created->ProfileState, M::ProfileState::Tutorial);
    }
}

// A player can buy a truck before the profile exists. Creation then adopts that truck, fits it
// with factory parts and selects it, and grants no starter truck.
TEST_F(ProfileFunctionsTest, ProfileCreationKeepsATruckBoughtBeforeItInsteadOfTheStarterTruck) {
    SignIn("device-bought");
    // Exactly the price of the truck, so the purchase leaves 0 and the starting cash alone makes
    // up the 30000 checked at the end.
    SetBalance("CM", 25000);
    sdk::PurchaseItemRequest purchase;
    purchase.ItemId = "truck_hyundai_trago_003";
    purchase.Currency = "CM";
    purchase.Price = 25000;
    purchase.CatalogueVersion = "main";
    purchase.StoreId = "store_truck";
    const auto bought = Sdk<sdk::PurchaseItemRequest, sdk::PurchaseItemResult>("PurchaseItem", purchase).Items;
    ASSERT_EQ(bought.size(), 1u);
    // The game mails the player about the truck bought; creation keeps that mail.
    Run("ProfileNewsGetFunction", {{"TitleId", "news_purchase_truck_title"},
                                   {"MessageId", "news_purchase_truck_message"},
                                   {"SenderId", "news_purchase_truck_sender"}});

    const auto created = Create();
    const auto trucks = ItemsOfClass("Truck");
    // A single truck in the inventory shows that the starter truck was not added beside the bought
    // one.
    ASSERT_EQ(trucks.size(), 1u);
    EXPECT_EQ(trucks[0].ItemInstanceId, bought[0].ItemInstanceId);
    EXPECT_EQ(Text(created->TruckDataResponse->ItemInstanceId), bought[0].ItemInstanceId);
    // The bought truck gets its factory parts now.
    ASSERT_TRUE(created->TruckDataResponse->paint);
    const auto paints = ItemsOfClass("Paint");
    ASSERT_EQ(paints.size(), 1u);
    // The new paint names the bought truck, so the parts were made for it and not for a starter
    // truck.
    EXPECT_EQ(*paints[0].CustomData->Find("Truck"), bought[0].ItemInstanceId);
    EXPECT_EQ(Text(Stored<M::ProfileGeneral>("GeneralProfile", false)->SelectedTruckInstanceId),
              bought[0].ItemInstanceId);
    EXPECT_EQ(BalanceOf("CM"), 30000);
    // Creation writes an empty mail list for a player without mail, as the first creation test
    // shows; here it must leave the earlier message in place.
    const auto news = Stored<M::ProfileNews>("ProfileNews");
    ASSERT_EQ(news->newsList->size(), 1u);
    EXPECT_EQ(Text((*news->newsList)[0]->TitleId), "news_purchase_truck_title");
}

// The cases run one after another on the same account, and the state is checked once at the end,
// so a trace left by any one of them would show there.
TEST_F(ProfileFunctionsTest, ProfileCreationRefusesAMalformedRequestAndChangesNothing) {
    SignIn("device-malformed");
    // Starts from a valid request and changes a single field, so a refusal can be put down to that
    // field.
    auto with = [](const char* key, Json value) {
        Json request = CreateRequest("character_male_000");
        // A discarded value stands for removing the key. JSON null would not do as the marker,
        // because it is a value that can itself be sent.
        if (value.is_discarded())
            request.erase(key);
        else
            request[key] = std::move(value);
        return request;
    };
    const Json removed = Json(Json::value_t::discarded);
    Json hugeGame = CreateRequest("character_male_000")["profileGame"];
    // 300 * 1024 = 307,200 characters of padding take an otherwise valid game profile past the
    // size allowed for one stored value.
    hugeGame["padding"] = std::string(300 * 1024, 'x');
    struct Case {
        const char* what;
        Json parameter;
        const char* error;
    };
    // Wrong shapes and types give NULL_ERROR, including "{}" sent as text where a record belongs.
    // The oversized game profile is well formed, so it gives NOT_ALLOWED.
    const Case cases[] = {
        {"no parameter", nullptr, "NULL_ERROR"},
        {"a parameter that is no record", "profile", "NULL_ERROR"},
        {"no general profile", with("profileGeneral", removed), "NULL_ERROR"},
        {"a general profile that is no record", with("profileGeneral", Json::array()), "NULL_ERROR"},
        {"no game profile", with("profileGame", removed), "NULL_ERROR"},
        {"a game profile that is text", with("profileGame", "{}"), "NULL_ERROR"},
        {"a character id that is a number", with("CharacterItemId", 7), "NULL_ERROR"},
        {"a character id that is too long", with("CharacterItemId", std::string(65, 'c')), "NULL_ERROR"},
        {"a game profile over the player-data value limit", with("profileGame", hugeGame), "NOT_ALLOWED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorType(Run("ProfileCreateFunction", c.parameter)), c.error);
    }
    EXPECT_TRUE(Inventory().empty());
    EXPECT_EQ(BalanceOf("CM"), 0);
    // Nothing was remembered either: the first valid request still creates the profile.
    EXPECT_EQ(Create()->ProfileState, M::ProfileState::Tutorial);
    // One truck, so the valid request ran as a first creation with its full grant.
    EXPECT_EQ(ItemsOfClass("Truck").size(), 1u);
}

// ---- Login and daily-login state -------------------------------------------------------------------------------

TEST_F(ProfileFunctionsTest, LoginStampsTheTimeAndRestartsTheCountForANewCampaign) {
    // Three logins on one account: the first one, one within the same campaign, and one after the
    // remembered campaign id has been changed.
    const std::string playerId = SignIn("device-login");
    const auto first = Reply<M::OnLoginDataResponse>(Run("OnLoginFunction", Json::object()));
    EXPECT_EQ(first->ProfileDailyLogin->DailyLoginCount, 0);
    EXPECT_NEAR(TimeMs(first->ProfileDailyLogin->lastLoginTime), clock.now, 1000);

    // Overwrites the stored record with a given count and a claim made 60 minutes before the
    // current clock. It is an UPDATE, so it needs the row that the first login created.
    auto storeDailyLogin = [&](int count) {
        const Json record = {{"DailyLoginCount", count},
                             {"lastLoginTime", JovTimeOf(clock.now)},
                             {"lastClaimedTime", JovTimeOf(clock.now - 60 * kMinute)}};
        service()
            .db()
            .Prepare("UPDATE read_only_data SET value = ? WHERE player_id = ? AND key = 'DailyLoginProfile'")
            .BindAll(record.dump(), playerId)
            .Run();
    };

    // The same campaign keeps the count and the claim.
    storeDailyLogin(3);
    // Moves the clock so that the new login time can be told from the old one.
    clock.Advance(90 * kMinute);
    const auto same = Reply<M::OnLoginDataResponse>(Run("OnLoginFunction", Json::object()));
    EXPECT_EQ(same->ProfileDailyLogin->DailyLoginCount, 3);
    // The claim was stored 60 minutes before the clock and the clock then moved on by 90, so it
    // now lies 60 + 90 = 150 minutes back. Login must leave it untouched while it updates the
    // login time.
    EXPECT_NEAR(TimeMs(same->ProfileDailyLogin->lastClaimedTime), clock.now - 150 * kMinute, 1000);
    EXPECT_NEAR(TimeMs(same->ProfileDailyLogin->lastLoginTime), clock.now, 1000);
    // Reads the state without logging in again, so it has to return the time stamped by the login
    // just before.
    const auto get = Reply<M::ProfileDailyLoginDataResponse>(Run("ProfileDailyLoginGetFunction", Json::object()));
    EXPECT_EQ(get->dailyLoginCount, 3);
    EXPECT_NEAR(TimeMs(get->lastLoginTime), clock.now, 1000);

    // A player whose remembered campaign is not the active one starts again.
    service()
        .db()
        .Prepare("UPDATE players SET daily_campaign_id = 'an_old_campaign' WHERE player_id = ?")
        .Bind(1, playerId)
        .Run();
    const auto renewed = Reply<M::OnLoginDataResponse>(Run("OnLoginFunction", Json::object()));
    // The stored count was still 3, so the 0 comes from the campaign change and not from an empty
    // record.
    EXPECT_EQ(renewed->ProfileDailyLogin->DailyLoginCount, 0);
    ASSERT_TRUE(renewed->ProfileDailyLogin->lastClaimedTime);
    // Year 0 is the zero time, which stands for no claim yet; the field itself is present.
    EXPECT_EQ(renewed->ProfileDailyLogin->lastClaimedTime->Year, 0);
    EXPECT_EQ(Stored<M::ProfileDailyLogin>("DailyLoginProfile")->DailyLoginCount, 0);
}

// An offer's window ends after its minutes or at its last date, whichever comes first. It is given
// at the first login and has to stay fixed after that, even once it has run out.
TEST_F(ProfileFunctionsTest, LoginGivesEachRunningTimedOfferOneWindowAndNeverRenewsIt) {
    // Taken before the clock moves, because the offer dates and the expected ends are all counted
    // from it.
    const std::int64_t start = clock.now;
    using platform::backend::service::ZeroJovTime;
    // The four values that differ between the test offers; everything else is copied from a
    // shipped offer.
    struct Offer {
        const char* id;
        const char* consumableType;
        int availabilityMinute;
        Json lastConsumeDate;
    };
    // The first three get a window: 600 minutes well within the last date, 600 cut to 120 by the
    // last date, and 30 with the zero time meaning no last date. The other three get none: the
    // last date passed a minute ago, there are zero minutes, or the type is used up by time
    // instead of availability.
    const Offer offers[] = {
        {"so_test_long", "ConsumeAndAvailability", 600, JovTimeOf(start + 100 * 24 * 60 * kMinute)},
        {"so_test_capped", "ByAvailability", 600, JovTimeOf(start + 120 * kMinute)},
        {"so_test_no_last_date", "ByAvailability", 30, ZeroJovTime()},
        {"so_test_over", "ConsumeAndAvailability", 600, JovTimeOf(start - kMinute)},
        {"so_test_no_minutes", "ByAvailability", 0, ZeroJovTime()},
        {"so_test_by_time", "ByConsumeTime", 600, ZeroJovTime()},
    };
    Install([&](backend_testing::SeedContent& seed) {
        const auto* model = seed.FindItem("zanvo_bundle_so_scania_world");
        // Inside a lambda a fatal check leaves the lambda and not the test, so a missing model
        // offer shows as this failure and the rest still runs.
        ASSERT_NE(model, nullptr);
        // A copy, since adding to the catalogue below could move the item that the pointer refers
        // to.
        const auto modelItem = *model;
        platform::backend::service::Store* store = nullptr;
        for (auto& candidate : seed.stores)
            if (candidate.storeId == "store_special_offer") store = &candidate;
        ASSERT_NE(store, nullptr);
        // Copied for the same reason before entries are pushed into this store. It lends each test
        // offer a valid price.
        const auto modelPrice = store->items.front();
        // Every offer goes into the catalogue as an item and into the special-offer store as an
        // entry, both under the same id.
        for (const Offer& offer : offers) {
            auto item = modelItem;
            item.itemId = offer.id;
            item.customData["ConsumableType"] = offer.consumableType;
            item.customData["AvailabilityMinute"] = offer.availabilityMinute;
            item.customData["LastConsumeDate"] = offer.lastConsumeDate;
            seed.catalogue.push_back(item);
            auto entry = modelPrice;
            entry.itemId = offer.id;
            store->items.push_back(entry);
        }
    });
    SignIn("device-offers");

    // An offer the player already owns (paid for before the first login) gets no window.
    const Json purchase = {{"orderId", "GPA.1"},
                           {"packageName", "com.zanvo.trucksim"},
                           {"productId", "zanvo_bundle_so_scania_world"},
                           {"purchaseTime", start},
                           {"purchaseState", 0},
                           {"purchaseToken", "token-offer"}};
    sdk::ValidateGooglePlayPurchaseRequest receipt;
    receipt.CurrencyCode = "USD";
    receipt.PurchasePrice = 1999;
    // The signature covers this exact text, so it has to be final before the next line signs it.
    receipt.ReceiptJson = purchase.dump();
    // Signed with the fixture's receipt key, so the service can verify the purchase as it would a
    // store receipt.
    receipt.Signature = platform::crypto::Base64Encode(keys.receiptKey.Sign(receipt.ReceiptJson));
    Sdk<sdk::ValidateGooglePlayPurchaseRequest, sdk::ValidateGooglePlayPurchaseResult>("ValidateGooglePlayPurchase",
                                                                                       receipt);

    // Reads the stored windows afresh at each call, as offer id to end time, so the order of the
    // stored list plays no part in the comparisons.
    auto windows = [&] {
        std::map<std::string, std::int64_t> byOffer;
        const auto bundle = Stored<M::ProfileBundle>("ProfileBundle");
        for (const auto& entry : *bundle->profileBundleDataList)
            byOffer[Text(entry->BundleId)] = TimeMs(entry->AvailableTime);
        return byOffer;
    };
    Run("OnLoginFunction", Json::object());
    const auto first = windows();
    // The first entry is a shipped offer whose 4320 minutes are three days. The Scania bundle is
    // missing because the player has just bought it.
    const std::map<std::string, std::int64_t> expected = {
        {"zanvo_bundle_so_voldo_world", start + 4320 * kMinute},
        {"so_test_long", start + 600 * kMinute},
        {"so_test_capped", start + 120 * kMinute},
        {"so_test_no_last_date", start + 30 * kMinute},
    };
    // Equal sizes plus every expected id found mean that the two sets match, so the three offers
    // without a window are shown to be absent.
    ASSERT_EQ(first.size(), expected.size());
    for (const auto& [id, until] : expected) {
        ASSERT_TRUE(first.count(id)) << id;
        EXPECT_NEAR(first.at(id), until, 1000) << id;
    }

    // Later logins, during and after the windows, keep them as they are.
    for (const std::int64_t later : {std::int64_t{60} * kMinute, std::int64_t{10} * 24 * 60 * kMinute}) {
        // The steps add up. After 60 minutes the 30-minute window is over and the others still
        // run; ten days more bring the total to 14,460 minutes, past even the 4320 of the longest.
        clock.Advance(later);
        SignIn("device-offers");  // the session may have run out meanwhile
        Run("OnLoginFunction", Json::object());
        // Compared without a tolerance, since a login that rewrote a window with the same length
        // would move its end.
        EXPECT_EQ(windows(), first);
    }
}

// ---- Ads -------------------------------------------------------------------------------------------------------

TEST_F(ProfileFunctionsTest, AdStateIsDerivedFromTheServiceRecordsAndTwoCallsAgree) {
    // The player has no profile yet, so the statistics inserted below cannot collide with rows
    // made by creation. OilCount is left without a row on purpose.
    const std::string playerId = SignIn("device-ads");
    SetBalance("DM", 7);
    for (const auto& [name, value] :
         std::map<std::string, int>{{"CriminalCount", 3}, {"LuckyWheelSpinCount", 2}, {"TotalDistance", 12}})
        service()
            .db()
            .Prepare("INSERT INTO statistics(player_id, name, value, updated_at) VALUES(?, ?, ?, 0)")
            .BindAll(playerId, name, value)
            .Run();

    // One watch-to-earn reward recorded by the service.
    sdk::GetAdPlacementsRequest placements;
    placements.AppId = "MAVO3-Android";
    Sdk<sdk::GetAdPlacementsRequest, sdk::GetAdPlacementsResult>("GetAdPlacements", placements);
    // Rewarding goes through the SDK, so the service keeps its own record of it, and the ad state
    // has to be worked out from that record.
    sdk::RewardAdActivityRequest reward;
    reward.PlacementId = "plc_we_0";
    reward.RewardId = "rwd_we_0";
    Sdk<sdk::RewardAdActivityRequest, sdk::RewardAdActivityResult>("RewardAdActivity", reward);
    // Noted before the clock moves on by a minute. With a tolerance of one second, the check below
    // can tell the time of the reward from the time of the request.
    const std::int64_t rewardedAt = clock.now;

    clock.Advance(kMinute);
    // The two requests differ in ad type but must give the same envelope: the type is checked, but
    // it does not change the state that is answered.
    const Json first = Run("ProfileAdGetFunction", {{"AdType", "WatchToEarn"}});
    const Json second = Run("ProfileAdGetFunction", {{"AdType", "LuckyWheel"}});
    EXPECT_EQ(first, second);

    const auto answer = Reply<M::ProfileAdDataResponse>(first);
    const auto& watch = *answer->ProfileAd->profileWatchToEarn;
    // The reward was for the placement with index 0, so the next one open to the player is 1.
    EXPECT_EQ(watch.AvailableIndex, 1);
    // The answer gives the placement's name, while the reward request used its id, plc_we_0.
    EXPECT_EQ(Text(watch.LastRewardedPlacementName), "watch_earn_0_android");
    EXPECT_NEAR(TimeMs(watch.LastRewardedTime), rewardedAt, 1000);
    EXPECT_EQ(answer->achievementStatistics->CriminalCount, 3);
    EXPECT_EQ(answer->achievementStatistics->LuckyWheelSpinCount, 2);
    EXPECT_EQ(answer->achievementStatistics->TotalDistance, 12);
    // A statistic without a row counts as 0.
    EXPECT_EQ(answer->achievementStatistics->OilCount, 0);
    const auto& balances = *answer->inventoryVirtualCurrency;
    EXPECT_EQ(balances.size(), 3u);
    EXPECT_EQ(*balances.Find("DM"), 7);
    EXPECT_EQ(*balances.Find("CM"), 5000);  // the reward's cash
    EXPECT_EQ(*balances.Find("TC"), 0);
    // Compared as text because the records are held by pointer. The state that was answered must
    // also be the one stored for the next start-up.
    EXPECT_EQ(M::ModelJson::Write(Stored<M::ProfileAd>("ProfileAd")), M::ModelJson::Write(answer->ProfileAd));

    struct Case {
        const char* what;
        Json parameter;
    };
    // The type has to be a known member, whether given as a name or as a number, so "Banner" and
    // 12 are refused alike with a missing one.
    const Case refused[] = {
        {"no parameter", nullptr},
        {"no ad type", Json::object()},
        {"an ad type of no member", {{"AdType", "Banner"}}},
        {"an ad type number out of range", {{"AdType", 12}}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorType(Run("ProfileAdGetFunction", c.parameter)), "NULL_ERROR");
    }
}

// ---- Mail ------------------------------------------------------------------------------------------------------

TEST_F(ProfileFunctionsTest, MailIsPostedUnreadMarkedReadByIdAndTrimmedToTheNewest) {
    SignIn("device-mail");
    const Json truckMail = {{"TitleId", "news_purchase_truck_title"},
                            {"MessageId", "news_purchase_truck_message"},
                            {"SenderId", "news_purchase_truck_sender"},
                            {"CustomData", {{"truck_volvo_fm_006", "Voldo FM"}, {"COUNT", "1"}}}};
    // Custom data may be left out; the second message is sent without it.
    Json plainMail = truckMail;
    plainMail.erase("CustomData");
    Reply<M::ProfileDataResponse>(Run("ProfileNewsGetFunction", truckMail));
    // Puts a minute between the two messages, so that the first one's time is recognisable.
    clock.Advance(kMinute);
    Reply<M::ProfileDataResponse>(Run("ProfileNewsGetFunction", plainMail));

    auto news = Stored<M::ProfileNews>("ProfileNews");
    ASSERT_EQ(news->newsList->size(), 2u);
    // Points into the list that news holds. The ids are copied into strings further down because
    // news is read anew after the messages are marked.
    const auto& posted = *(*news->newsList)[0];
    EXPECT_EQ(Text(posted.TitleId), "news_purchase_truck_title");
    EXPECT_EQ(Text(posted.SenderId), "news_purchase_truck_sender");
    EXPECT_EQ(posted.NewsState, M::NewsState::Unread);
    EXPECT_NEAR(TimeMs(posted.TimeData), clock.now - kMinute, 1000);
    ASSERT_EQ(posted.CustomData->size(), 2u);
    // "COUNT" would come first in sorted order, so finding the truck key at the front shows that
    // the entries keep the order they were sent in.
    EXPECT_EQ(posted.CustomData->begin()->first, "truck_volvo_fm_006");
    EXPECT_EQ(*posted.CustomData->Find("truck_volvo_fm_006"), "Voldo FM");
    const std::string firstId = Text(posted.NewsId), secondId = Text((*news->newsList)[1]->NewsId);
    // An id is the letter N and twelve more characters; the unknown id used next has the same
    // form, so it is ignored because no message has it.
    EXPECT_EQ(firstId.size(), 13u);
    EXPECT_EQ(firstId[0], 'N');
    EXPECT_NE(firstId, secondId);

    // Listed ids are read; an id the mail no longer has is ignored.
    Reply<M::ProfileDataResponse>(Run("ProfileNewsReadFunction", {{"readList", {firstId, "N000000000000"}}}));
    // The earlier record is a copy from before the call, so the states have to be fetched again.
    news = Stored<M::ProfileNews>("ProfileNews");
    EXPECT_EQ((*news->newsList)[0]->NewsState, M::NewsState::Read);
    EXPECT_EQ((*news->newsList)[1]->NewsState, M::NewsState::Unread);

    // A valid message with one field replaced, so that field is what gets refused.
    auto withField = [&](const char* key, Json value) {
        Json request = truckMail;
        request[key] = std::move(value);
        return request;
    };
    Json manyEntries = Json::object();
    // KEY0 to KEY8, nine entries that are each valid, so only their number can be refused.
    for (int i = 0; i < 9; ++i) manyEntries["KEY" + std::to_string(i)] = "v";
    struct Case {
        const char* what;
        const char* function;
        Json parameter;
        const char* error;
    };
    // A missing, mistyped, empty or overlong field is NULL_ERROR. Too many entries, nine custom
    // values or 201 ids, is NOT_ALLOWED. The long read list repeats a real id, which leaves its
    // length as the only reason.
    const Case refused[] = {
        {"no parameter", "ProfileNewsGetFunction", nullptr, "NULL_ERROR"},
        {"an empty title key", "ProfileNewsGetFunction", withField("TitleId", ""), "NULL_ERROR"},
        {"a title key with a space", "ProfileNewsGetFunction", withField("TitleId", "news title"), "NULL_ERROR"},
        {"a sender key of 129 characters", "ProfileNewsGetFunction", withField("SenderId", std::string(129, 's')),
         "NULL_ERROR"},
        {"a message key that is a number", "ProfileNewsGetFunction", withField("MessageId", 5), "NULL_ERROR"},
        {"custom data that is a list", "ProfileNewsGetFunction", withField("CustomData", Json::array()), "NULL_ERROR"},
        {"a custom value that is a number", "ProfileNewsGetFunction", withField("CustomData", {{"COUNT", 1}}),
         "NULL_ERROR"},
        {"a custom value of 257 characters", "ProfileNewsGetFunction",
         withField("CustomData", {{"NAME", std::string(257, 'v')}}), "NULL_ERROR"},
        {"a custom key of 65 characters", "ProfileNewsGetFunction",
         withField("CustomData", {{std::string(65, 'k'), "v"}}), "NULL_ERROR"},
        {"nine custom entries", "ProfileNewsGetFunction", withField("CustomData", manyEntries), "NOT_ALLOWED"},
        {"no read list", "ProfileNewsReadFunction", Json::object(), "NULL_ERROR"},
        {"a read list holding a number", "ProfileNewsReadFunction", {{"readList", {secondId, 3}}}, "NULL_ERROR"},
        {"a read list of 201 ids",
         "ProfileNewsReadFunction",
         {{"readList", std::vector<std::string>(201, secondId)}},
         "NOT_ALLOWED"},
    };
    // Taken while the second message is still unread. One refused list names that message before a
    // stray number, so marking ids before checking the whole list would change this text.
    const std::string before = M::ModelJson::Write(Stored<M::ProfileNews>("ProfileNews"));
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorType(Run(c.function, c.parameter)), c.error);
    }
    EXPECT_EQ(M::ModelJson::Write(Stored<M::ProfileNews>("ProfileNews")), before);

    // Only the newest messages are kept.
    Install([](backend_testing::SeedContent& seed) { seed.config.maxNewsMessages = 3; });
    // The new service has no earlier accounts, so this sign-in starts with an empty mailbox.
    SignIn("device-mail");
    for (const char* title : {"mail_a", "mail_b", "mail_c", "mail_d"})
        Reply<M::ProfileDataResponse>(Run("ProfileNewsGetFunction", withField("TitleId", title)));
    news = Stored<M::ProfileNews>("ProfileNews");
    ASSERT_EQ(news->newsList->size(), 3u);
    // Four messages with room for three: mail_a, the oldest, is dropped, and the rest stay in the
    // order they were posted, oldest first.
    EXPECT_EQ(Text((*news->newsList)[0]->TitleId), "mail_b");
    EXPECT_EQ(Text((*news->newsList)[2]->TitleId), "mail_d");
}

// ---- Follow us -------------------------------------------------------------------------------------------------

TEST_F(ProfileFunctionsTest, FollowUsPaysTheRulePrizeOnce) {
    SignIn("device-follow");
    // Creation supplies the 20 DM and the four unfollowed entries that the first part counts on.
    Create();
    ASSERT_EQ(BalanceOf("DM"), 20);

    const auto firstFollow =
        Reply<M::FollowUsDataResponse>(Run("ProfileFollowUsFunction", {{"SocialMediaType", "Facebook"}}));
    // 20 from creation and 10 for the follow make 30.
    EXPECT_EQ(*firstFollow->inventoryVirtualCurrency->Find("DM"), 30);
    EXPECT_EQ(firstFollow->inventoryVirtualCurrency->size(), 3u);
    ASSERT_EQ(firstFollow->ProfileSocialMediaDataList->size(), 4u);
    // Holds for each entry either way: Facebook has to be followed now, and the others must still
    // be unfollowed.
    for (const auto& follow : *firstFollow->ProfileSocialMediaDataList)
        EXPECT_EQ(follow->IsFollow, follow->SocialMediaType == M::SocialMediaType::Facebook);

    const Json repeat = Run("ProfileFollowUsFunction", {{"SocialMediaType", "Facebook"}});
    // A repeat succeeds and reports the same 30; a second payment would make it 40.
    EXPECT_EQ(*Reply<M::FollowUsDataResponse>(repeat)->inventoryVirtualCurrency->Find("DM"), 30);
    EXPECT_EQ(BalanceOf("DM"), 30);
    // The stored list is compared with the one from the first answer, so the repeat is shown to
    // have changed nothing there.
    EXPECT_EQ(M::ModelJson::Write(*Stored<M::ProfileSocialMedia>("SocialMediaFollow")),
              M::ModelJson::Write(M::ProfileSocialMedia{firstFollow->ProfileSocialMediaDataList}));

    struct Case {
        const char* what;
        Json parameter;
        const char* error;
    };
    // "Myspace" is no member of the type, so it cannot be read and gives NULL_ERROR. "None" is a
    // member but has no rule to pay by, so it gives NOT_ALLOWED.
    const Case refused[] = {
        {"no parameter", nullptr, "NULL_ERROR"},
        {"no type", Json::object(), "NULL_ERROR"},
        {"a type of no member", {{"SocialMediaType", "Myspace"}}, "NULL_ERROR"},
        {"the None type, which has no rule", {{"SocialMediaType", "None"}}, "NOT_ALLOWED"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorType(Run("ProfileFollowUsFunction", c.parameter)), c.error);
    }
    EXPECT_EQ(BalanceOf("DM"), 30);

    // A type the title rules leave out has nothing to pay.
    Install([](backend_testing::SeedContent& seed) {
        for (auto& [key, text] : seed.titleData)
            if (key == "SocialMediaFollow") {
                // Title data is kept as text, so the rules are parsed, edited and written back
                // through the reference into the seed.
                Json rules = Json::parse(text);
                rules["socialMediaFollowRuleList"].erase(3);  // Discord
                text = rules.dump();
            }
    });
    // A new account on the new service, and this time without creation: it has no DM and no stored
    // follow list.
    SignIn("device-follow");
    EXPECT_EQ(ErrorType(Run("ProfileFollowUsFunction", {{"SocialMediaType", "Discord"}})), "NOT_ALLOWED");
    // A player without a stored follow list gets the entry added.
    const auto added = Reply<M::FollowUsDataResponse>(Run("ProfileFollowUsFunction", {{"SocialMediaType", 2}}));
    // Just the followed network is added, not the full set of four. The number 2 in the request is
    // accepted as Instagram.
    ASSERT_EQ(added->ProfileSocialMediaDataList->size(), 1u);
    EXPECT_EQ((*added->ProfileSocialMediaDataList)[0]->SocialMediaType, M::SocialMediaType::Instagram);
    EXPECT_TRUE((*added->ProfileSocialMediaDataList)[0]->IsFollow);
    // The account started from 0, so this is the prize of 10 alone.
    EXPECT_EQ(BalanceOf("DM"), 10);
}

// ---- Account deletion ------------------------------------------------------------------------------------------

TEST_F(ProfileFunctionsTest, AccountDeletionNeedsTheCallersOwnTicketAndRemovesEverythingOfTheAccount) {
    // Ticket() gives the ticket of the latest sign-in, so each one has to be saved before the next
    // sign-in replaces it.
    const std::string friendId = SignIn("device-friend-of");
    const std::string friendTicket = Ticket();
    const std::string playerId = SignIn("device-delete");
    const std::string olderTicket = Ticket();

    // An account with something in every table: a profile, mail, a game profile, a receipt, an ad reward,
    // a push token and a friend both ways.
    Run("OnLoginFunction", Json::object());
    Create();
    Run("ProfileNewsGetFunction", {{"TitleId", "t"}, {"MessageId", "m"}, {"SenderId", "s"}});
    {
        M::ProfileGame game;
        game.Distance = 1500.0f;
        sdk::UpdateUserDataRequest request;
        request.Data["GameProfile"] = M::ModelJson::Write(game);
        Sdk<sdk::UpdateUserDataRequest, sdk::UpdateUserDataResult>("UpdateUserData", request);
    }
    const Json purchase = {{"orderId", "GPA.2"},
                           {"packageName", "com.zanvo.trucksim"},
                           {"productId", "zanvo_diamond_100"},
                           {"purchaseTime", clock.now},
                           {"purchaseState", 0},
                           {"purchaseToken", "token-deleted"}};
    // Kept for the whole test: the same text and signature are sent again at the end by the
    // account that replaces this one.
    sdk::ValidateGooglePlayPurchaseRequest receipt;
    receipt.CurrencyCode = "USD";
    receipt.PurchasePrice = 199;
    // The signature is made over this exact text, so the receipt must be complete at this point.
    receipt.ReceiptJson = purchase.dump();
    receipt.Signature = platform::crypto::Base64Encode(keys.receiptKey.Sign(receipt.ReceiptJson));
    Sdk<sdk::ValidateGooglePlayPurchaseRequest, sdk::ValidateGooglePlayPurchaseResult>("ValidateGooglePlayPurchase",
                                                                                       receipt);
    sdk::GetAdPlacementsRequest placements;
    placements.AppId = "MAVO3-Android";
    Sdk<sdk::GetAdPlacementsRequest, sdk::GetAdPlacementsResult>("GetAdPlacements", placements);
    sdk::ReportAdActivityRequest activity;
    activity.PlacementId = "plc_we_0";
    activity.RewardId = "rwd_we_0";
    activity.Activity = sdk::AdActivity::Start;
    Sdk<sdk::ReportAdActivityRequest, sdk::ReportAdActivityResult>("ReportAdActivity", activity);
    sdk::RewardAdActivityRequest reward;
    reward.PlacementId = "plc_we_0";
    reward.RewardId = "rwd_we_0";
    Sdk<sdk::RewardAdActivityRequest, sdk::RewardAdActivityResult>("RewardAdActivity", reward);
    sdk::AndroidDevicePushNotificationRegistrationRequest push;
    push.DeviceToken = "push-token";
    Sdk<sdk::AndroidDevicePushNotificationRegistrationRequest, sdk::AndroidDevicePushNotificationRegistrationResult>(
        "AndroidDevicePushNotificationRegistration", push);
    // Adds the friend from the side of the player who will be deleted.
    sdk::AddFriendRequest addFriend;
    addFriend.FriendPlayFabId = friendId;
    Sdk<sdk::AddFriendRequest, sdk::AddFriendResult>("AddFriend", addFriend);
    // The opposite direction is inserted directly, because AddFriend works for the signed-in
    // player and the friend's session is not the current one.
    service()
        .db()
        .Prepare("INSERT INTO friends(player_id, friend_id, created_at) VALUES(?, ?, 0)")
        .BindAll(friendId, playerId)
        .Run();

    ASSERT_EQ(SignIn("device-delete"), playerId);  // a second session of the same account
    // From here on the second session is the calling one, so this is the one ticket that deletion
    // will accept.
    const std::string ticket = Ticket();
    const auto rowsBefore = RowsOf(playerId);
    // Makes the zero counts after the deletion mean something: a table that was empty all along
    // would pass that check without anything having been removed.
    for (const char* table :
         {"logins", "player_data", "read_only_data", "statistics", "stat_accumulators", "items", "balances", "ad_views",
          "ad_current_reward", "ad_activity", "push_tokens", "player_events", "receipts_used"})
        EXPECT_GT(rowsBefore.at(table), 0) << table;
    // The older session is still open, so its refusal below is not due to a ticket that has
    // expired.
    EXPECT_EQ(rowsBefore.at("sessions"), 2);
    EXPECT_EQ(rowsBefore.at("friends"), 2);

    // Only the calling session's own ticket deletes.
    struct Case {
        const char* what;
        Json parameter;
        const char* error;
    };
    // A ticket given as text that is not the calling session's own is a SESSION_ERROR, the empty
    // one included. A missing or non-text ticket is a NULL_ERROR.
    const Case refused[] = {
        {"the account's other session", {{"ClientSessionTicket", olderTicket}}, "SESSION_ERROR"},
        {"another player's session", {{"ClientSessionTicket", friendTicket}}, "SESSION_ERROR"},
        {"an empty ticket", {{"ClientSessionTicket", ""}}, "SESSION_ERROR"},
        {"a ticket that is no text", {{"ClientSessionTicket", 12}}, "NULL_ERROR"},
        {"no ticket", Json::object(), "NULL_ERROR"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorType(Run("ProfileAccountDeleteFunction", c.parameter)), c.error);
    }
    auto rowsAfterRefusals = RowsOf(playerId);
    // Each refused call still records its player event, and nothing else changes.
    EXPECT_EQ(rowsAfterRefusals.at("player_events"), rowsBefore.at("player_events") + 5);
    // The expected growth of five has been checked, so the old count is put back and the two
    // snapshots can be compared whole.
    rowsAfterRefusals["player_events"] = rowsBefore.at("player_events");
    EXPECT_EQ(rowsAfterRefusals, rowsBefore);

    const auto deleted =
        Reply<M::DeleteAccountDataResponse>(Run("ProfileAccountDeleteFunction", {{"ClientSessionTicket", ticket}}));
    EXPECT_EQ(Text(deleted->PlayFabId), playerId);
    // Covers friendships in both directions and the player's own events. The receipts count is 0
    // as well, since rows are looked up by player id and the surviving receipt no longer has one.
    for (const auto& [table, rows] : RowsOf(playerId)) EXPECT_EQ(rows, 0) << table;
    // The receipt stays used, with no player.
    auto used = service().db().Prepare("SELECT COUNT(*) FROM receipts_used WHERE player_id IS NULL");
    used.Step();
    EXPECT_EQ(used.Int(0), 1);
    // The ticket is dead, and the friend keeps their own account.
    EXPECT_EQ(service().Handle("GetUserInventory", ticket, Json::object()).code, 401);
    EXPECT_EQ(RowsOf(friendId).at("players"), 1);

    // The device now makes a new account, which cannot redeem the used receipt again.
    const std::string renewed = SignIn("device-delete");
    // The device's login went with the account, so signing in makes a new player instead of
    // finding the old one.
    EXPECT_NE(renewed, playerId);
    EXPECT_EQ(BalanceOf("DM"), 0);
    // The receipt is repeated exactly, with a signature that was accepted before, so the refusal
    // has to come from the record of its use. Calling the service directly gives access to the
    // error body.
    const auto again = service().Handle("ValidateGooglePlayPurchase", Ticket(),
                                        Json{{"CurrencyCode", receipt.CurrencyCode},
                                             {"PurchasePrice", receipt.PurchasePrice},
                                             {"ReceiptJson", receipt.ReceiptJson},
                                             {"Signature", receipt.Signature}});
    // A body without an error code reads as 0, so a redemption that went through would fail here.
    EXPECT_EQ(again.body.value("errorCode", 0), 1022);
    // The refused receipt must not have credited its diamonds; the new account has no profile and
    // therefore still has none.
    EXPECT_EQ(BalanceOf("DM"), 0);
}

// Called without a parameter. The answer must be a record that is present and empty, which is
// different from a null or missing one.
TEST_F(ProfileFunctionsTest, FriendAddAnswersAnEmptyRecord) {
    SignIn("device-friend");
    const Json envelope = Run("FriendAddFunction");
    EXPECT_EQ(ErrorType(envelope), "");
    EXPECT_EQ(envelope["FunctionArgument"], Json::object());
}

}  // namespace
