/*
 * Posts a player's records as statistics and checks the ranking lists that come back.
 * UpdateStatics sends its posts at once, each successful post leads to a read of its board, and
 * the read's answer replaces that board's list. The tests therefore wait until the SDK has nothing
 * pending before they look at rows. The SDK's call counters are shared by all players in a test,
 * so rivals' posts count too. A filled self-worth list stops later updates; an empty one lets them
 * run again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/PF_Leaderboard.h"
#include "backend/PlayFabManager.h"
#include "backend/support/FunctionFixture.h"
#include "core/events/groups/PlayFab.h"
#include "engine/GameObject.h"
#include "models/profile/PlayerPrefsData.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileStatistics.h"
#include "platform/backend/sdk/PlayFabApi.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using Jov::LeaderBoardMember;
using Jov::PF_Leaderboard;
using platform::backend::PlayFabError;
using platform::backend::PlayFabErrorCode;
using platform::backend::PlayFabSdk;
using platform::backend::StatisticUpdate;
using platform::backend::UpdatePlayerStatisticsRequest;
using platform::backend::UpdatePlayerStatisticsResult;

class ErrorsHeard : public engine::Component {
public:
    int errors = 0;
    void OnEnabled() override { Jov::Events::PlayFab::OnPlayFabError += {this, &ErrorsHeard::OnError}; }
    void OnDisabled() override { Jov::Events::PlayFab::OnPlayFabError -= {this, &ErrorsHeard::OnError}; }
    void OnError(PlayFabError&) { ++errors; }
};

class LeaderboardTest : public backend_testing::FunctionFixture {
protected:
    // The board under test is a separate object that is given the manager, from whose profile it
    // takes the records. The three numbers written here come back as rows: 120 for drift, 35 for
    // jump and 210 for speed.
    LeaderboardTest() {
        engine::GameObject& root = *NewObject("Backend");
        heard = root.Add<ErrorsHeard>();
        manager = root.Add<Jov::PlayFabManager>();
        Step();
        auto& records = *manager->pfProfile.profileGame->playerPrefsData;
        records.BestDrift = 120;
        records.BestJump = 35;
        records.SpeedRecord = 210;
        board.Init(manager);
    }

    // Another player's values, posted before this player signs in.
    void Rival(const std::string& device, int value) {
        // Posts one value to four boards in a single call and leaves out experience, so that board
        // later holds the player alone. The sign-in is forgotten at the end so that the next one
        // starts as a different player.
        SignIn(device);
        UpdatePlayerStatisticsRequest request;
        for (const char* name : {PF_Leaderboard::kSelfWorthList, PF_Leaderboard::kBestDriftList, PF_Leaderboard::kBestJumpList,
                                 PF_Leaderboard::kSpeedRecordList})
            request.Statistics.push_back(StatisticUpdate{name, value});
        Sdk<UpdatePlayerStatisticsRequest, UpdatePlayerStatisticsResult>("UpdatePlayerStatistics", request);
        PlayFabSdk::Current().ForgetAuthentication();
    }
    std::string SignInPlayer() { return me = SignIn("leaderboard-device"); }

    // Each read is sent inside its post's answer, so nothing is pending only once every chain has ended.
    bool Settled() { return StepUntil([] { return PlayFabSdk::Current().PendingCount() == 0; }); }
    // Counts for the whole test, rivals included: with one rival, a full update of five statistics
    // gives 5 + 1.
    int Posts() const { return PlayFabSdk::Current().CallCount("UpdatePlayerStatistics"); }
    int Reads() const { return PlayFabSdk::Current().CallCount("GetLeaderboard"); }

    static std::vector<std::string> Ids(const std::vector<LeaderBoardMember>& rows) {
        std::vector<std::string> ids;
        for (const auto& row : rows) ids.push_back(row.PlayfabId);
        return ids;
    }
    std::vector<const std::vector<LeaderBoardMember>*> AllLists() const {
        return {&board.SelfWorthList, &board.ExperienceList, &board.BestDriftList, &board.BestJumpList, &board.SpeedRecordList};
    }

    Jov::PlayFabManager* manager = nullptr;
    ErrorsHeard* heard = nullptr;
    PF_Leaderboard board;
    std::string me;
};

// Everything but digits is dropped, so the separators of any culture work. "$ 0" is a worth of 0,
// while text without digits gives no value. 2,147,483,647 is the largest 32-bit integer, and one
// more already gives none.
TEST(LeaderboardCompanyValue, TheDigitsOfTheTextAreTheWorthWhenTheyFitA32BitInteger) {
    const struct {
        const char* text;
        std::optional<int> worth;
    } cases[] = {
        {"$ 1,234,567", 1234567},
        {"$ 1.234.567", 1234567},  // another culture's separators
        {"$ 0", 0},
        {"$ 2,147,483,647", 2147483647},
        {"$ 2,147,483,648", std::nullopt},
        {"$ 99,999,999,999,999,999,999", std::nullopt},
        {"$ ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PF_Leaderboard::ParseCompanyValue(c.text), c.worth) << c.text;
}

// The rival's 150 on four boards makes the order visible: the player leads with a worth of 1234567
// and a speed of 210, but comes second with a drift of 120 and a jump of 35. Positions start at 0.
TEST_F(LeaderboardTest, AnUpdatePostsTheFiveStatisticsAndFillsEachListFromItsBoard) {
    Rival("rival-device", 150);
    SignInPlayer();
    board.companyValueText = [] { return std::string("$ 1,234,567"); };
    EXPECT_TRUE(board.IsInitialized()) << "ready at once, reading nothing";
    board.UpdateStatics();
    // Checked before any frame runs, so the posts do not wait for one another.
    EXPECT_EQ(Posts(), 5 + 1) << "the five go out at once (one was the rival's)";
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Reads(), 5);

    ASSERT_EQ(board.SelfWorthList.size(), 2u);
    EXPECT_EQ(board.SelfWorthList[0].PlayfabId, me);
    EXPECT_EQ(board.SelfWorthList[0].StatValue, 1234567);
    EXPECT_EQ(board.SelfWorthList[0].Position, 0);
    EXPECT_EQ(board.SelfWorthList[1].StatValue, 150);
    EXPECT_EQ(board.SelfWorthList[1].Position, 1);
    ASSERT_EQ(board.BestDriftList.size(), 2u);
    EXPECT_EQ(board.BestDriftList[0].StatValue, 150) << "highest first";
    EXPECT_EQ(board.BestDriftList[1].PlayfabId, me);
    EXPECT_EQ(board.BestDriftList[1].StatValue, 120);
    ASSERT_EQ(board.BestJumpList.size(), 2u);
    EXPECT_EQ(board.BestJumpList[1].StatValue, 35);
    ASSERT_EQ(board.SpeedRecordList.size(), 2u);
    EXPECT_EQ(board.SpeedRecordList[0].StatValue, 210);
    ASSERT_EQ(board.ExperienceList.size(), 1u) << "only this player posted experience";
    EXPECT_EQ(board.ExperienceList[0].PlayfabId, me);

    // Once a self-worth row is there, later menu starts post and read nothing.
    board.UpdateStatics();
    Step(5);
    EXPECT_EQ(Posts(), 6);
    EXPECT_EQ(Reads(), 5);
    EXPECT_EQ(heard->errors, 0);
}

TEST_F(LeaderboardTest, EachAnswerReplacesItsListSoRepeatedUpdatesNeverDuplicateRows) {
    Rival("rival-device", 150);
    SignInPlayer();
    // No company value: the self-worth list stays empty, so every menu start runs the update again.
    board.UpdateStatics();
    ASSERT_TRUE(Settled());
    // Four posts, not five: without a company value the self-worth statistic is left out. The 1 is
    // the rival's, and the second update brings the total to 1 + 8.
    EXPECT_EQ(Posts(), 1 + 4);
    const auto firstDrift = Ids(board.BestDriftList);
    ASSERT_EQ(firstDrift.size(), 2u);

    manager->pfProfile.profileGame->playerPrefsData->BestDrift = 400;  // a better drift since
    board.UpdateStatics();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Posts(), 1 + 8);
    EXPECT_TRUE(board.SelfWorthList.empty());
    ASSERT_EQ(board.BestDriftList.size(), 2u) << "the board's rows once, not appended again";
    EXPECT_EQ(board.BestDriftList[0].PlayfabId, me);
    EXPECT_EQ(board.BestDriftList[0].StatValue, 400);
    EXPECT_EQ(board.BestJumpList.size(), 2u);
    EXPECT_EQ(board.SpeedRecordList.size(), 2u);
    EXPECT_EQ(board.ExperienceList.size(), 1u);
}

// 9,999,999,999 does not fit a 32-bit integer, so no worth is posted and its list stays empty. The
// other four statistics still go out, and with no rival in this test the count is exactly 4.
TEST_F(LeaderboardTest, ACompanyValueBeyondTheIntegerRangeSkipsOnlyTheSelfWorthStatistic) {
    SignInPlayer();
    board.companyValueText = [] { return std::string("$ 9,999,999,999"); };
    board.UpdateStatics();
    EXPECT_EQ(Posts(), 4);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(board.SelfWorthList.empty());
    EXPECT_EQ(Ids(board.SpeedRecordList), std::vector<std::string>{me});
}

TEST_F(LeaderboardTest, ABoardReadsOnlyItsTopTwenty) {
    // Values run from 1000 to 1020, and the player adds a drift of 120, which makes 22 rows. The
    // top twenty end at 1001, so the rival with 1000 and the player are cut off, and the last
    // position is 19.
    for (int i = 0; i < 21; ++i) Rival("rival-" + std::to_string(i), 1000 + i);
    SignInPlayer();
    board.UpdateStatics();
    ASSERT_TRUE(Settled());
    ASSERT_EQ(board.BestDriftList.size(), 20u);
    EXPECT_EQ(board.BestDriftList.front().StatValue, 1020);
    EXPECT_EQ(board.BestDriftList.back().StatValue, 1001);
    EXPECT_EQ(board.BestDriftList.back().Position, 19);
}

// The first update fills four lists with one row each. The second can run because self-worth is
// still empty, and it meets one failing post and one failing read.
TEST_F(LeaderboardTest, FailuresAreOnlyLoggedAndTheListsKeepWhatTheyHeld) {
    SignInPlayer();
    board.UpdateStatics();
    ASSERT_TRUE(Settled());
    ASSERT_EQ(board.BestJumpList.size(), 1u);

    PlayFabError unavailable;
    unavailable.ErrorCode = PlayFabErrorCode::ServiceUnavailable;
    unavailable.ErrorName = "ServiceUnavailable";
    PlayFabSdk::Current().FailNextCall("GetLeaderboard", unavailable);
    PlayFabSdk::Current().FailNextCall("UpdatePlayerStatistics", unavailable);
    board.UpdateStatics();
    ASSERT_TRUE(Settled());
    // One log line for each of the two failures, counted by the shared prefix.
    EXPECT_EQ(log().Count("PlayFab Error: ", engine::LogType::Error), 2);
    EXPECT_EQ(heard->errors, 0) << "this part raises no error event";
    // Self-worth is left out because no company value was set, so its list never had a row to
    // keep.
    for (const auto* list : AllLists())
        if (list != &board.SelfWorthList) {
            EXPECT_EQ(list->size(), 1u);
        }
}

}  // namespace
