/*
 * Counts the time down by each frame's length, writes it to the gameplay UI manager's timer label
 * and reports the failure to that manager when the time is used up.
 */
#include "ui/gameplay/TimerObject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

std::string TimerObject::TimeText(float seconds) {
    // The last frame can take the time below zero; -0.01 is shown as 00:00:00.
    const double t = seconds < 0 ? 0 : seconds;
    const int minutes = static_cast<int>(std::floor(t / 60));
    // 75.25 s gives 1 minute, 15 seconds and 25 hundredths: 01:15:25.
    const int wholeSeconds = static_cast<int>(std::floor(std::fmod(t, 60.0)));
    // 99.5 and more hundredths would round to a three-digit 100 while the seconds still show the second below.
    const int hundredths = std::min(99, static_cast<int>(std::lround(std::fmod(t * 100, 100.0))));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", minutes, wholeSeconds, hundredths);
    return text;
}

void TimerObject::OnFrame() {
    if (!IsEnabled) return;
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    engine::Text* label = ui ? ui->currentTimerLabel.get() : nullptr;
    if (time > 0) {
        time -= static_cast<float>(engine::Time::frameDelta());
        if (label) label->setText(TimeText(time));
    }
    // Tested after the subtraction, so the frame that uses up the time also ends the trial.
    if (time > 0) return;
    if (label) label->setText("00:00:00");
    gameObject().SetActive(false);
    if (ui) ui->FailedEvent();
}

}  // namespace Jov
