#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"

namespace content::play {

// The daily-login and VIP screens as the script runner prints them, read from their toggles, cells, texts and
// bars, at each change while a screen is up:
//   "Daily login week 2: Day 8 5,000 CM [claimed], Day 9 ..., Day 10 ... [claim], ..." (the week toggle on, and
//   each cell's day, count and name, with its claimed overlay or its claim button);
//   "Daily login congratulations: Day 10, 5000 Cash" as the pop-up comes in;
//   "VIP level 0: bar 0.2, 20 /100, FILL 80 diamond, become VIP 1" (or "..., top level"), the page shown with
//   its prize lines ("VIP page 2: VIP 2 BONUS, 50000 Cash (locked)"), and on the fill screen
//   "VIP fill: bar 0.4, 20 diamonds";
// and the balances behind them: "Balances: cash <n>, diamonds <n>, truck coins <n>".
class DailyLoginVipReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

private:
    std::string _week, _congratulations, _vip, _page, _fill, _balances;
};

}  // namespace content::play
