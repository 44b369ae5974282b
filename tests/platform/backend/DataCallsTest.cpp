/*
 * Checks the calls that read and write a player's data and statistics, and those that read
 * leaderboards, title data and news. Client calls go through a sign-in ticket, while the service's
 * own functions are called directly on the database to set up what a client may not write. A
 * refused call has to leave the player as before, which is tested by comparing snapshots taken
 * around it. Some values are linked: writing GameProfile raises two statistics, and the
 * ExperienceList board shows the Experience statistic. The fixture's clock stands still unless
 * advanced, so update times and leaderboard ties are exact.
 */
#include <gtest/gtest.h>

#include "platform/backend/service/Database.h"
#include "platform/backend/service/PlayerRecords.h"
#include "platform/backend/service/ServiceTime.h"
#include "support/backend/BackendFixture.h"

namespace {

using backend_testing::Json;
using backend_testing::ServiceFixture;
namespace service = platform::backend::service;

class DataCallsTest : public ServiceFixture {
protected:
    // The display name is what lets the leaderboard tests tell players apart.
    std::string SignInNamed(const std::string& device, const std::string& name) {
        const std::string ticket = SignIn(device);
        Ok(ticket, "UpdateUserTitleDisplayName", {{"DisplayName", name}});
        return ticket;
    }
    // Goes through the client call and expects success, so it suits statistics a client may post.
    // Others are set with service::SetStatistic.
    void Post(const std::string& ticket, const std::string& name, std::int64_t value) {
        const Json update = {{"StatisticName", name}, {"Value", value}};
        Ok(ticket, "UpdatePlayerStatistics", {{"Statistics", Json::array({update})}});
    }
    Json Board(const std::string& ticket, const std::string& name, int start = 0, int count = 20) {
        return Ok(ticket, "GetLeaderboard",
                  {{"StatisticName", name}, {"StartPosition", start}, {"MaxResultsCount", count}})["Entries"];
    }
    // Reads the stored number straight from the database, so it also works for statistics a client
    // may not write.
    std::int64_t Statistic(const std::string& ticket, const std::string& name) {
        return service::StatisticOrZero(service().db(), PlayerIdOf(ticket), name);
    }
    // Everything a player's refused call might have touched.
    Json Snapshot(const std::string& ticket) {
        return {Ok(ticket, "GetUserData")["Data"], Ok(ticket, "GetPlayerStatistics")["Statistics"]};
    }
    // Distance is in metres and PlayTime in minutes. The profile is sent as JSON text, as the
    // service expects of a data value.
    void WriteGameProfile(const std::string& ticket, double distance, double playTime) {
        const Json profile = {{"ProfileGameState", "InGame"}, {"Distance", distance}, {"PlayTime", playTime}};
        Ok(ticket, "UpdateUserData", {{"Data", {{"GameProfile", profile.dump()}}}});
    }
};

TEST_F(DataCallsTest, WrittenTextIsReadBackVerbatimAndNullDeletes) {
    const std::string ticket = SignIn("device-1");
    // Odd spacing and key order must survive: the client parses what it wrote.
    const std::string general = R"({ "ProfileState":"Done",  "CharacterId":"C1","FavoriteTuckId":"truck_a_000" })";
    const std::string sound = R"({"MusicVolume":0.25,"SfxVolume":1})";
    Ok(ticket, "UpdateUserData", {{"Data", {{"GeneralProfile", general}, {"SoundSettings", sound}}}});

    const Json data = Ok(ticket, "GetUserData", {{"Keys", {"SoundSettings", "GeneralProfile", "TimeProfile"}}})["Data"];
    // Three keys were asked for and two exist; a key without a value is left out rather than
    // returned as null.
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data["GeneralProfile"]["Value"], general);
    EXPECT_EQ(data["SoundSettings"]["Value"], sound);
    EXPECT_EQ(data["GeneralProfile"]["UpdatedAt"], "2026-03-02T10:00:00.000Z");
    EXPECT_EQ(data["GeneralProfile"]["Public"], false);

    clock.Advance(1500);
    // One call deletes a key and replaces another. The 1500 ms advance shows up in the new
    // UpdatedAt, milliseconds included.
    Ok(ticket, "UpdateUserData", {{"Data", {{"SoundSettings", nullptr}, {"GeneralProfile", "{}"}}}});
    const Json after = Ok(ticket, "GetUserData")["Data"];
    EXPECT_EQ(after.size(), 1u);
    EXPECT_EQ(after["GeneralProfile"]["Value"], "{}");
    EXPECT_EQ(after["GeneralProfile"]["UpdatedAt"], "2026-03-02T10:00:01.500Z");
}

TEST_F(DataCallsTest, RefusedWritesChangeNothing) {
    const std::string ticket = SignIn("device-1");
    Ok(ticket, "UpdateUserData", {{"Data", {{"GeneralProfile", R"({"ProfileState":"Done"})"}}}});
    Post(ticket, "BestJumpList", 40);
    // Set through the service because a client's own write of Experience is refused with 1006, as
    // a case below shows.
    service::SetStatistic(service().db(), PlayerIdOf(ticket), "Experience", 700, clock.now);

    const std::string changed = R"({"ProfileState":"Tutorial"})";
    auto stat = [](const char* name, Json value) { return Json{{"StatisticName", name}, {"Value", value}}; };
    auto stats = [](std::vector<Json> updates) { return Json{{"Statistics", Json(std::move(updates))}}; };
    // The mixed cases put a valid change before the bad one, so a service that applied updates one
    // by one would fail the snapshot check. The codes are 1005 for a key the client may not write,
    // 1006 for such a statistic, 1007 for size and 1000 for a malformed request.
    struct Case {
        const char* what;
        const char* call;
        Json body;
        int code;
    } cases[] = {
        {"read-only key", "UpdateUserData", {{"Data", {{"VIPProfile", "{}"}}}}, 1005},
        {"unknown key", "UpdateUserData", {{"Data", {{"Cheats", "{}"}}}}, 1005},
        {"good key with a read-only key", "UpdateUserData",
         {{"Data", {{"GeneralProfile", changed}, {"ProfileNews", "{}"}}}}, 1005},
        {"good key with a bad value", "UpdateUserData",
         {{"Data", {{"GeneralProfile", changed}, {"SoundSettings", "[1,2]"}}}}, 1000},
        {"value not JSON", "UpdateUserData", {{"Data", {{"GeneralProfile", "not json"}}}}, 1000},
        {"value not text", "UpdateUserData", {{"Data", {{"GeneralProfile", 5}}}}, 1000},
        {"value too large", "UpdateUserData",
         {{"Data", {{"GeneralProfile", R"({"x":")" + std::string(256 * 1024, 'a') + R"("})"}}}}, 1007},
        {"no data table", "UpdateUserData", Json::object(), 1000},
        {"server statistic", "UpdatePlayerStatistics", stats({stat("VIPLevel", 5)}), 1006},
        {"experience itself", "UpdatePlayerStatistics", stats({stat("Experience", 99999)}), 1006},
        {"derived statistic", "UpdatePlayerStatistics", stats({stat("TotalDistance", 1)}), 1006},
        {"good statistic with a server one", "UpdatePlayerStatistics",
         stats({stat("BestJumpList", 90), stat("SkillPoint", 9)}), 1006},
        {"negative value", "UpdatePlayerStatistics", stats({stat("BestJumpList", -1)}), 1000},
        {"value past 2^31-1", "UpdatePlayerStatistics", stats({stat("BestJumpList", 2147483648LL)}), 1000},
        {"value not a number", "UpdatePlayerStatistics", stats({stat("BestJumpList", "90")}), 1000},
        {"eleven updates", "UpdatePlayerStatistics", {{"Statistics", Json::array()}}, 1000},
    };
    // Fills the last case with its eleven updates. It is found by position, so a new case must go
    // in before it.
    for (int i = 0; i < 11; ++i) cases[std::size(cases) - 1].body["Statistics"].push_back(stat("BestJumpList", i));

    // The valid halves of the mixed cases differ from what is stored, Tutorial against Done and 90
    // against 40, so a partial write would show up here.
    const Json before = Snapshot(ticket);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorCodeOf(Call(ticket, c.call, c.body)), c.code);
        EXPECT_EQ(Snapshot(ticket), before);
    }
    // Read directly from the database, so the check does not depend on what the client's
    // statistics call lists.
    EXPECT_EQ(Statistic(ticket, "Experience"), 700);
}

TEST_F(DataCallsTest, PlayerDataIsLimitedInTotal) {
    const std::string ticket = SignIn("device-1");
    // Builds 256000 fill characters and 8 of JSON around them, 256008 bytes. That fits the limit
    // for a single value, so a 1007 in this test comes from the total.
    auto big = [](char fill) { return R"({"x":")" + std::string(250 * 1024, fill) + R"("})"; };
    const auto& keys = service::ClientWritableDataKeys();
    Json eight = Json::object();
    // Eight values make 2048064 bytes and are accepted; the ninth below would make 2304072 and is
    // refused. The list of writable keys must hold at least nine names.
    for (int i = 0; i < 8; ++i) eight[keys[i]] = big('a');
    Ok(ticket, "UpdateUserData", {{"Data", eight}});

    const Json before = Snapshot(ticket);
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "UpdateUserData", {{"Data", {{keys[8], big('b')}}}})), 1007);
    EXPECT_EQ(Snapshot(ticket), before);

    // Data a function pushed over the limit can still be shrunk by the client, not grown.
    service::PutPlayerData(service().db(), PlayerIdOf(ticket), "ProfileExtra", big('c'), clock.now);
    // One byte more than keys[0] holds now, so the total would grow and the write is refused. The
    // "{}" after it shrinks the total and passes.
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "UpdateUserData", {{"Data", {{keys[0], big('d') + " "}}}})), 1007);
    Ok(ticket, "UpdateUserData", {{"Data", {{keys[0], "{}"}}}});
}

TEST_F(DataCallsTest, LeaderboardOrdersByValueThenEarlierUpdate) {
    const std::string ann = SignInNamed("device-a", "Ann");
    const std::string bob = SignInNamed("device-b", "Bob");
    const std::string cem = SignInNamed("device-c", "Cem");
    // Ann reaches 50 two seconds before Cem, and Bob's 80 lies between them in time. The order on
    // the board must be Bob, Ann, Cem.
    Post(ann, "BestJumpList", 50);
    clock.Advance(1000);
    Post(bob, "BestJumpList", 80);
    clock.Advance(1000);
    Post(cem, "BestJumpList", 50);
    clock.Advance(1000);
    // Posting the same value again must not cost Ann her earlier place.
    Post(ann, "BestJumpList", 50);
    // A value on another board, which must not show up in the BestJumpList results.
    Post(ann, "SpeedRecordList", 300);

    const Json board = Board(cem, "BestJumpList");
    ASSERT_EQ(board.size(), 3u);
    const std::pair<std::string, std::int64_t> expected[] = {{"Bob", 80}, {"Ann", 50}, {"Cem", 50}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(board[i]["DisplayName"], expected[i].first);
        EXPECT_EQ(board[i]["StatValue"], expected[i].second);
        EXPECT_EQ(board[i]["Position"], i);
    }
    EXPECT_EQ(board[1]["PlayFabId"], PlayerIdOf(ann));

    // Position counts from the top of the whole board, not of the page: the single row starting at
    // 1 says 1, not 0.
    const Json page = Board(cem, "BestJumpList", 1, 1);
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0]["DisplayName"], "Ann");
    EXPECT_EQ(page[0]["Position"], 1);
    // Starting past the last entry gives an empty list, not an error.
    EXPECT_EQ(Board(cem, "BestJumpList", 3, 10), Json::array());

    // Existing statistics only, in the order asked, each once.
    const Json mine = Ok(ann, "GetPlayerStatistics", {{"Names", {"SpeedRecordList", "BestDriftList", "BestJumpList",
                                                                 "SpeedRecordList"}}})["Statistics"];
    EXPECT_EQ(mine, Json::parse(R"([{"StatisticName":"SpeedRecordList","Value":300},
                                    {"StatisticName":"BestJumpList","Value":50}])"));

    // The limits from both sides: 0 rows and 101 rows are refused, as is a start below 0.
    // Experience is a statistic but has no board of its own.
    struct Case {
        const char* what;
        Json body;
    } refused[] = {
        {"not a leaderboard", {{"StatisticName", "Experience"}, {"StartPosition", 0}, {"MaxResultsCount", 10}}},
        {"no rows asked", {{"StatisticName", "BestJumpList"}, {"StartPosition", 0}, {"MaxResultsCount", 0}}},
        {"too many rows", {{"StatisticName", "BestJumpList"}, {"StartPosition", 0}, {"MaxResultsCount", 101}}},
        {"negative start", {{"StatisticName", "BestJumpList"}, {"StartPosition", -1}, {"MaxResultsCount", 10}}},
        {"no name", {{"StartPosition", 0}, {"MaxResultsCount", 10}}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorCodeOf(Call(ann, "GetLeaderboard", c.body)), 1000);
    }
}

TEST_F(DataCallsTest, ExperienceListRanksTheServiceExperience) {
    const std::string honest = SignInNamed("device-a", "Honest");
    const std::string boaster = SignInNamed("device-b", "Boaster");
    service::SetStatistic(service().db(), PlayerIdOf(honest), "Experience", 900, clock.now);
    Post(honest, "ExperienceList", 5);
    // The posts to ExperienceList are accepted but do not count: Honest shows the 900 set by the
    // service instead of 5, and Boaster shows 0 instead of 999999.
    Post(boaster, "ExperienceList", 999999);

    const Json board = Board(honest, "ExperienceList");
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0]["DisplayName"], "Honest");
    EXPECT_EQ(board[0]["StatValue"], 900);
    EXPECT_EQ(board[1]["DisplayName"], "Boaster");
    EXPECT_EQ(board[1]["StatValue"], 0);
}

TEST_F(DataCallsTest, GameProfileWritesRaiseDistanceAndPlayTime) {
    const std::string ticket = SignIn("device-1");
    // Each step builds on the totals of the one before, so their order matters. TotalDistance is
    // in whole kilometres and PlayTime in whole minutes, with the remainder kept: 1.5 km shows as
    // 1, and another 1.5 km makes 3. The capped step takes play time from 10.5 to 70.5, shown as
    // 70, and the half minute of the next drive makes it 71. The clock does not move, so the caps
    // do not depend on time passed.
    struct Step {
        const char* what;
        double distanceMetres, playTimeMinutes;
        std::int64_t totalDistance, playTime;
    } steps[] = {
        {"first write of a drive", 1500, 10, 1, 10},
        {"the drive goes on; fractions carry", 3000, 10.5, 3, 10},
        {"a new drive begins at zero", 0, 0, 3, 10},
        {"a jump is capped at 60 km and 60 minutes", 200000, 500, 63, 70},
        {"a lower value counts as a new drive", 100, 0.5, 63, 71},
        {"negative values add nothing", -5000, -3, 63, 71},
        {"an unchanged write adds nothing", -5000, -3, 63, 71},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        WriteGameProfile(ticket, step.distanceMetres, step.playTimeMinutes);
        EXPECT_EQ(Statistic(ticket, "TotalDistance"), step.totalDistance);
        EXPECT_EQ(Statistic(ticket, "PlayTime"), step.playTime);
    }
    // A function's write of the game profile feeds the same statistics.
    service::PutPlayerData(service().db(), PlayerIdOf(ticket), "GameProfile", R"({"Distance":2000,"PlayTime":2})",
                           clock.now);
    // The stored Distance was -5000 and counts as zero, so 2000 metres add 2 km, not 7: 63.1
    // becomes 65.1. Play time goes from 71 to 73 in the same way.
    EXPECT_EQ(Statistic(ticket, "TotalDistance"), 65);
    EXPECT_EQ(Statistic(ticket, "PlayTime"), 73);
    // A damaged stored value reads as a default record, so the next write counts from zero.
    service::PutPlayerData(service().db(), PlayerIdOf(ticket), "GameProfile", "{broken", clock.now);
    WriteGameProfile(ticket, 4000, 0);
    // The full 4000 metres count, from 65.1 to 69.1. Had the earlier 2000 still been the base, the
    // total would read 67.
    EXPECT_EQ(Statistic(ticket, "TotalDistance"), 69);
}

TEST_F(DataCallsTest, StatisticsStayWithinTheirRange) {
    const std::string ticket = SignIn("device-1");
    auto& db = service().db();
    const std::string id = PlayerIdOf(ticket);
    // Results are held between 0 and 2^31-1. Adding INT64_MAX to 2147483647 does not fit in 64
    // bits, so the sum has to be limited before it overflows, not after.
    struct Case {
        std::int64_t start, delta, expected;
    } cases[] = {
        {0, 5, 5},
        {5, -9, 0},
        {2147483640, 100, 2147483647},
        {2147483647, INT64_MAX, 2147483647},
        {10, INT64_MIN, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        service::SetStatistic(db, id, "CriminalCount", c.start, clock.now);
        EXPECT_EQ(service::AddStatistic(db, id, "CriminalCount", c.delta, clock.now), c.expected);
        EXPECT_EQ(Statistic(ticket, "CriminalCount"), c.expected);
    }
    // Setting obeys the same floor as adding, and the call returns the value as stored, not as
    // asked.
    EXPECT_EQ(service::SetStatistic(db, id, "SkillPoint", -4, clock.now), 0);
}

TEST_F(DataCallsTest, AnotherPlayersDataIsNeverShown) {
    const std::string owner = SignIn("device-a");
    const std::string other = SignIn("device-b");
    Ok(owner, "UpdateUserData", {{"Data", {{"GeneralProfile", R"({"CharacterId":"secret"})"}}}});
    // The client cannot write VIPProfile, so the service puts it there. The owner now has one
    // entry of each kind.
    service::PutReadOnlyData(service().db(), PlayerIdOf(owner), "VIPProfile", R"({"usedCurrency":null})", clock.now);

    const Json ownerId = PlayerIdOf(owner);
    // A known player's data comes back empty instead of refused, with or without a key list. An id
    // that belongs to no player gives 1002.
    EXPECT_EQ(Ok(other, "GetUserData", {{"PlayFabId", ownerId}})["Data"], Json::object());
    EXPECT_EQ(Ok(other, "GetUserData", {{"PlayFabId", ownerId}, {"Keys", {"GeneralProfile"}}})["Data"],
              Json::object());
    EXPECT_EQ(Ok(other, "GetUserReadOnlyData", {{"PlayFabId", ownerId}})["Data"], Json::object());
    EXPECT_EQ(ErrorCodeOf(Call(other, "GetUserData", {{"PlayFabId", "0123456789ABCDEF"}})), 1002);
    EXPECT_EQ(Ok(other, "GetUserData")["Data"], Json::object());

    // The owner sees both, by key list or whole.
    EXPECT_EQ(Ok(owner, "GetUserData", {{"PlayFabId", ownerId}})["Data"].size(), 1u);
    const Json readOnly = Ok(owner, "GetUserReadOnlyData", {{"Keys", {"VIPProfile", "ProfileNews"}}})["Data"];
    ASSERT_EQ(readOnly.size(), 1u);
    EXPECT_EQ(readOnly["VIPProfile"]["Value"], R"({"usedCurrency":null})");
}

TEST_F(DataCallsTest, TitleDataAndNewsComeFromTheSeed) {
    Rebuild([](backend_testing::SeedContent& seed) {
        // Listed neither oldest first nor newest first, so the expected order can come only from
        // sorting by PublishedAt.
        seed.news = Json::parse(R"([
            {"NewsId":"N000000000001","PublishedAt":"2026-01-05T09:00:00.000Z","Title":"Old","Body":"a"},
            {"NewsId":"N000000000002","PublishedAt":"2026-02-20T09:00:00.000Z","Title":"Newest","Body":"b"},
            {"NewsId":"N000000000003","PublishedAt":"2026-02-01T09:00:00.000Z","Title":"Middle","Body":"c"}])");
    });
    const std::string ticket = SignIn("device-1");

    const Json some = Ok(ticket, "GetTitleData", {{"Keys", {"TimeData", "TruckSpec"}}})["Data"];
    // TruckSpec is not in the seed and is left out of the answer without an error.
    EXPECT_EQ(some, Json({{"TimeData", *service().seed().FindTitleData("TimeData")}}));
    const Json all = Ok(ticket, "GetTitleData")["Data"];
    EXPECT_EQ(all.size(), service().seed().titleData.size());
    EXPECT_EQ(all["AdRule"], *service().seed().FindTitleData("AdRule"));
    // The same valid key 65 times, so the refusal is for the length of the list and not for an
    // unknown name.
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "GetTitleData", {{"Keys", std::vector<std::string>(65, "AdRule")}})), 1000);

    const Json news = Ok(ticket, "GetTitleNews")["News"];
    ASSERT_EQ(news.size(), 3u);
    EXPECT_EQ(news[0]["Title"], "Newest");
    EXPECT_EQ(news[1]["Title"], "Middle");
    // Compares the whole entry, so an added or missing field fails here as well as a wrong one.
    EXPECT_EQ(news[2], Json({{"NewsId", "N000000000001"},
                             {"PublishedAt", "2026-01-05T09:00:00.000Z"},
                             {"Title", "Old"},
                             {"Body", "a"}}));
    EXPECT_EQ(Ok(ticket, "GetTitleNews", {{"Count", 1}})["News"].size(), 1u);
    // A count above the limit is refused rather than cut down to it.
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "GetTitleNews", {{"Count", 51}})), 1000);
}

}  // namespace
