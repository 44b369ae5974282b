/*
 * Posts the player's statistics and reads back the top of each board. UpdateStatics gathers the
 * values from the company text and the profile part and hands each to UpdateLeaderboardValue; when
 * a post succeeds, its handler calls CreateLeaderBoardList, whose answer replaces the matching
 * list. The statistic's name travels through the whole chain and selects the list at the end, so
 * the name constants must match the backend's statistic names.
 */
#include "backend/PF_Leaderboard.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "backend/PlayFabManager.h"
#include "engine/Log.h"
#include "models/profile/PlayerPrefsData.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileStatistics.h"
#include "platform/backend/sdk/PlayFabApi.h"

namespace Jov {

using namespace platform::backend;

namespace {

// Statistic values arrive wider than the row's int, so one beyond the 32-bit range shows as the
// limit instead of a wrapped number.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void PF_Leaderboard::Init(PlayFabManager* pm) {
    playFabManager = pm;
    _isInitialized = true;
}

std::optional<int> PF_Leaderboard::ParseCompanyValue(const std::string& companyValueText) {
    std::int64_t value = 0;
    bool anyDigit = false;
    // Separators and currency signs are skipped, so "$ 1,234" builds up as 1, 12, 123, 1234.
    for (const char c : companyValueText) {
        if (c < '0' || c > '9') continue;
        anyDigit = true;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps the 64-bit value from overflowing however long the text
        // is. 2147483647 is accepted and 2147483648 gives nothing.
        if (value > std::numeric_limits<int>::max()) return std::nullopt;
    }
    // Tells a text without digits, which gives nothing, from "0", which is a valid worth of 0.
    if (!anyDigit) return std::nullopt;
    return static_cast<int>(value);
}

void PF_Leaderboard::UpdateStatics() {
    // The self-worth list stands for all five boards. It fills when the read after the post is
    // answered, so until then another call posts everything again.
    if (!SelfWorthList.empty()) return;

    if (companyValueText) {
        if (const auto worth = ParseCompanyValue(companyValueText())) UpdateLeaderboardValue(*worth, kSelfWorthList);
    }

    // A value whose profile record is not there stays 0 and is posted as 0; only the self-worth is
    // left out when it has no usable source.
    int experience = 0;
    int bestDrift = 0;
    int bestJump = 0;
    int speedRecord = 0;
    if (playFabManager) {
        const PF_Profile& profile = playFabManager->pfProfile;
        if (profile.profileStatistics) experience = profile.profileStatistics->Experience;
        if (profile.profileGame && profile.profileGame->playerPrefsData) {
            const auto& records = *profile.profileGame->playerPrefsData;
            bestDrift = records.BestDrift;
            bestJump = records.BestJump;
            speedRecord = records.SpeedRecord;
        }
    }
    UpdateLeaderboardValue(experience, kExperienceList);
    UpdateLeaderboardValue(bestDrift, kBestDriftList);
    UpdateLeaderboardValue(bestJump, kBestJumpList);
    UpdateLeaderboardValue(speedRecord, kSpeedRecordList);
}

// The read starts from the success handler, so it follows an accepted post. If the post fails, no
// read is made and the list keeps its rows.
void PF_Leaderboard::UpdateLeaderboardValue(int value, const std::string& leaderboardName) {
    UpdatePlayerStatisticsRequest request;
    request.Statistics.push_back(StatisticUpdate{leaderboardName, value});
    PlayFabClientAPI::UpdatePlayerStatistics(
        request, [this, leaderboardName](const UpdatePlayerStatisticsResult&) { CreateLeaderBoardList(leaderboardName); },
        [this](const PlayFabError& error) { OnError(error); });
}

void PF_Leaderboard::CreateLeaderBoardList(const std::string& leaderboardName) {
    GetLeaderboardRequest request;
    request.StatisticName = leaderboardName;
    request.StartPosition = 0;
    request.MaxResultsCount = kTopCount;
    PlayFabClientAPI::GetLeaderboard(
        request,
        [this, leaderboardName](const GetLeaderboardResult& result) {
            // The handler picks the list by name when the answer comes. A name that matches none
            // of the five is still requested, but its answer is dropped.
            std::vector<LeaderBoardMember>* list = nullptr;
            if (leaderboardName == kSelfWorthList) list = &SelfWorthList;
            else if (leaderboardName == kExperienceList) list = &ExperienceList;
            else if (leaderboardName == kBestDriftList) list = &BestDriftList;
            else if (leaderboardName == kBestJumpList) list = &BestJumpList;
            else if (leaderboardName == kSpeedRecordList) list = &SpeedRecordList;
            if (!list) return;
            // The answer is the whole top of the board as it stands now: it replaces what an earlier update
            // read, so repeated updates never show a player twice.
            std::vector<LeaderBoardMember> rows;
            // The rows are built aside and moved in whole, so the list goes from the old board to
            // the new one in one step. An empty answer empties the list.
            rows.reserve(result.Entries.size());
            for (const auto& entry : result.Entries)
                rows.push_back(LeaderBoardMember{entry.PlayFabId, entry.DisplayName, ClampToInt(entry.StatValue), entry.Position});
            *list = std::move(rows);
        },
        [this](const PlayFabError& error) { OnError(error); });
}

// Shared by the post and the board read; it only logs, so a failure on one board does not stop the
// others.
void PF_Leaderboard::OnError(const PlayFabError& error) { engine::Log::Error("PlayFab Error: " + error.Report()); }

void PF_Leaderboard::LoadPlayerData(const std::string& playFabId) {
    GetUserDataRequest request;
    request.PlayFabId = playFabId;
    PlayFabClientAPI::GetUserData(
        request, [](const GetUserDataResult&) {},
        [](const PlayFabError& error) { engine::Log::Error("GetUserData Error: " + error.Report()); });
}

void PF_Leaderboard::LoadPlayerInventory(const std::string&, std::function<void()>) {
    PlayFabClientAPI::GetUserInventory(
        GetUserInventoryRequest{}, [](const GetUserInventoryResult&) {},
        [](const PlayFabError& error) { engine::Log::Error("GetUserInventory Error: " + error.Report()); });
}

}  // namespace Jov
