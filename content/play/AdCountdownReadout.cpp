/*
 * Polls the HUD's countdown text and turns its changes into lines by comparing each reading with
 * the number told last.
 */
#include "content/play/AdCountdownReadout.h"

#include "ui/gameplay/UIManagerGamePlay.h"

namespace content::play {

std::vector<std::string> AdCountdownReadout::TakeLines() {
    const Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    const bool up = ui && ui->gameplayAdTimerParent && ui->gameplayAdTimerParent->activeInHierarchy() &&
                    ui->gameplayAdTimerText;
    std::vector<std::string> lines;
    if (!up) {
        // A non-empty _shown marks a countdown that was told, so its end is told once: "3" and
        // then hidden gives one "over" line, then silence.
        if (!_shown.empty()) lines.push_back("Ad countdown over");
        _shown.clear();
        return lines;
    }
    const std::string& number = ui->gameplayAdTimerText->text();
    if (!number.empty() && number != _shown) lines.push_back("Ad countdown: " + number);
    _shown = number;
    return lines;
}

}  // namespace content::play
