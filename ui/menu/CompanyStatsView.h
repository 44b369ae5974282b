#pragma once

#include <cstdint>

#include "ui/menu/CompanyStatsData.h"

namespace Jov {

// What the player's company is worth: the owned trucks and characters at their catalogue price in cash, the
// balances and ten cash per experience point. Each user makes a fresh view and reads GetCompanyStats.
class CompanyStatsView {
public:
    // Computes the record again from the caches and returns a copy of it.
    CompanyStatsData GetCompanyStats();
    // The calculation; with a cache missing the record keeps what was filled before.
    void SetCompanyStatsData();

    // The worth in cash, summed in 64 bits so a large fleet cannot wrap it.
    static std::int64_t CompanyWorth();

    static constexpr std::int64_t kDiamondRate = 2000;
    static constexpr std::int64_t kTruckCoinRate = 5000;
    static constexpr std::int64_t kRealMoneyRate = 50000;
    static constexpr std::int64_t kExperienceRate = 10;

private:
    CompanyStatsData _data;
};

}  // namespace Jov
