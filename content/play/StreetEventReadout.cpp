/*
 * Watches the street event widgets of the gameplay HUD and turns their changes into lines. It uses
 * no events: TakeLines calls Read, which compares what is on screen with the flags and texts kept
 * from the last look. A change that comes and goes between two looks is therefore not seen.
 */
#include "content/play/StreetEventReadout.h"

#include <utility>

#include "content/play/TextOf.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace content::play {

namespace {

bool Up(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// Reports `up` once each time it turns true.
bool Rose(bool up, bool& was) {
    const bool rose = up && !was;
    was = up;
    return rose;
}

}  // namespace

void StreetEventReadout::Read() {
    const Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    // Without the HUD the remembered state stays as it was.
    if (!ui) return;
    if (Rose(Up(ui->eventInfoParent), _card))
        _lines.push_back("Event card: " + TextOf(ui->eventTitleText) + ", reward " + TextOf(ui->eventRewardText));
    const std::string count = Up(ui->starterWaitParent) ? TextOf(ui->starterWaitLabel) : std::string();
    if (!count.empty() && count != _countdown) _lines.push_back("Countdown: " + count);
    // A hidden countdown stores an empty text, so the next event's "3" is told even if "3" was the
    // last count seen.
    _countdown = count;
    // Minutes and seconds: the hundredths change every frame.
    const std::string timer = Up(ui->timeTrialDashboardParent) ? TextOf(ui->currentTimerLabel).substr(0, 5) : "";
    // "00:04:00" and "00:04:37" both cut to "00:04", so the first prints its full label and the
    // second prints nothing.
    if (!timer.empty() && timer != _timerSecond) _lines.push_back("Timer: " + TextOf(ui->currentTimerLabel));
    _timerSecond = timer;
    if (Rose(Up(ui->finishedParent), _finished)) _lines.push_back("Event finished");
    // The continue button turning interactable is taken as the sign that the cash label has
    // reached its final amount.
    const bool counted = Up(ui->finishedParent) && ui->finishedContinueButton && ui->finishedContinueButton->interactable();
    if (Rose(counted, _rewarded)) _lines.push_back("Event reward: " + TextOf(ui->finishedCashLabel));
    if (Rose(Up(ui->failedEventParent), _failed)) _lines.push_back("Event failed");
    const engine::PanelGroup* buttons =
        Up(ui->failedEventFinalButtonParent) ? ui->failedEventFinalButtonParent->Get<engine::PanelGroup>() : nullptr;
    // Waits for full opacity, so buttons still fading in are not reported.
    if (Rose(buttons && buttons->opacity() >= 1, _failureButtons)) _lines.push_back("Event failure buttons shown");
}

std::vector<std::string> StreetEventReadout::TakeLines() {
    Read();
    return std::exchange(_lines, {});
}

}  // namespace content::play
