#pragma once

#include <vector>

#include "backend/PF_Part.h"
#include "engine/Routine.h"
#include "models/profile/AchievementStatistics.h"

namespace platform::backend {
struct StatisticValue;
}

namespace Jov {

// The six achievement counters the backend keeps as player statistics, read once at start-up.
class PF_Achievement : public PF_Part {
public:
    void Init(PlayFabManager* pm);

    void GetStatisticsOtherData();
    // Copies the counters named in the list; a later entry of the same name wins, other names are skipped.
    void MapStatisticsOther(const std::vector<platform::backend::StatisticValue>& statistics);
    // The backend counts every lucky-wheel spin, by ad or by ticket, in "LuckyWheelSpinCount"; the cache
    // follows it, so an achievement on the count is reached in the run that earns it.
    void LuckyWheelSpun() { ++achievementStatistics.LuckyWheelSpinCount; }

    MAVO3::Server::Domain::Models::AchievementStatistics achievementStatistics;
    bool statisticsOtherReady = false;

private:
    engine::Routine InitAll();
};

}  // namespace Jov
