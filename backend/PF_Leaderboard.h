#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/PF_Part.h"
#include "platform/backend/sdk/PlayFabError.h"

namespace Jov {

// One row of a leaderboard as the leaderboard screen shows it; Position 0 is the top place.
struct LeaderBoardMember {
    std::string PlayfabId;
    std::string DisplayName;
    int StatValue = 0;
    int Position = 0;
};

// The five leaderboards: the client posts the player's value of each statistic and then reads its top 20.
// Failures here are only logged; the lists keep what they held.
class PF_Leaderboard : public PF_Part {
public:
    static constexpr const char* kSelfWorthList = "SelfWorthList";
    static constexpr const char* kExperienceList = "ExperienceList";
    static constexpr const char* kBestDriftList = "BestDriftList";
    static constexpr const char* kBestJumpList = "BestJumpList";
    static constexpr const char* kSpeedRecordList = "SpeedRecordList";
    static constexpr int kTopCount = 20;

    // Reads nothing: the part is ready at once.
    void Init(PlayFabManager* pm);

    // Posts the five statistics and reads each one's top 20; each answer replaces its list. Runs only while no
    // self-worth row has been read.
    void UpdateStatics();
    void UpdateLeaderboardValue(int value, const std::string& leaderboardName);
    void CreateLeaderBoardList(const std::string& leaderboardName);
    void OnError(const platform::backend::PlayFabError& error);

    void LoadPlayerData(const std::string& playFabId);
    void LoadPlayerInventory(const std::string& playFabId, std::function<void()> callback);

    // The company worth from the company-value text ("$ 1,234,567"): its decimal digits read as a 32-bit
    // integer; nothing when there are none or the number is out of range.
    static std::optional<int> ParseCompanyValue(const std::string& companyValueText);

    // The company-value text of the company statistics view, which the menu screens provide. Without it, or
    // when its text holds no usable number, the self-worth statistic is not posted.
    std::function<std::string()> companyValueText;

    std::vector<LeaderBoardMember> SelfWorthList;
    std::vector<LeaderBoardMember> ExperienceList;
    std::vector<LeaderBoardMember> BestDriftList;
    std::vector<LeaderBoardMember> BestJumpList;
    std::vector<LeaderBoardMember> SpeedRecordList;
};

}  // namespace Jov
