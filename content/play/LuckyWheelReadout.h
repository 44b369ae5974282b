#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"

namespace content::play {

// The lucky-wheel screen as the script runner prints it, read from the screen's buttons, slices and texts.
// While it is up, its buttons at each change:
//   "Lucky wheel buttons: ad spin free, tickets 19, buy 4.99 USD" (only the buttons shown; "ad spin waiting"
//   while the countdown runs),
// once per countdown: "Lucky wheel: next free spin in <hh:mm:ss>"; each time the congratulations come in, the
// slice under the pointer and the prize: "Lucky wheel stopped on slice 3: cash_100k", then
// "Congratulations: <text> (<picture>)"; and the top bar's balances behind it, at each change:
// "Balances: cash <n>, diamonds <n>".
class LuckyWheelReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

    // The slice that stands under the pointer, by its index in the screen's list; -1 for none.
    static int SliceUnderPointer();

private:
    std::string _buttons;
    std::string _balances;
    bool _countdownTold = false;
    bool _congratulationsShown = false;
};

// The special offer as the script runner prints it: "Special offer: <truck name>" as it comes in,
// "Special offer asks: <question>" as its confirmation comes in, "Special offer closed" as it goes.
class SpecialOfferReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

private:
    bool _shown = false;
    bool _asking = false;
};

}  // namespace content::play
