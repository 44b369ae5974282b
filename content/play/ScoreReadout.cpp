/*
 * Compares the gameplay UI with what it showed at the previous call and tells only the
 * differences. The fields hold that previous state and start afresh whenever the UI instance
 * changes. The cash balance takes two steps: it is noted when the pending total drops to zero and
 * told once the cached value differs.
 */
#include "content/play/ScoreReadout.h"

#include "backend/PlayFabManager.h"
#include "content/play/AmountText.h"
#include "engine/GameObject.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace content::play {

namespace {

bool Shown(const engine::Ref<engine::PanelGroup>& banner) { return banner && banner->gameObject().activeSelf(); }

int CachedCash() {
    const Jov::PlayFabManager* backend = Jov::PlayFabManager::Instance.get();
    return backend && backend->pfInventory.virtualCurrency ? backend->pfInventory.virtualCurrency->CashCount : 0;
}

}  // namespace

std::vector<std::string> ScoreReadout::TakeLines() {
    std::vector<std::string> lines;
    Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    if (ui != _ui.get()) *this = ScoreReadout{};
    _ui = ui;
    if (!ui) return lines;

    // Told when the pop-up comes in and at each new grade, with the length reached then.
    std::string grade;
    // The length label is checked here as well, because the line below reads it whenever the grade
    // is not empty.
    if (ui->scorePopupParent && ui->scorePopupParent->activeSelf() && ui->scoreTypeLabel && ui->scoreLabel)
        grade = ui->scoreTypeLabel->text();
    if (!grade.empty() && grade != _grade) lines.push_back("Score: " + grade + " " + ui->scoreLabel->text());
    _grade = grade;

    // Tells only the step from hidden to shown; a banner that stays up adds nothing.
    const auto banner = [&lines](bool shown, bool& was, const char* line) {
        if (shown && !was) lines.push_back(line);
        was = shown;
    };
    banner(Shown(ui->bestJumpParent), _bestJump, "Best jump banner");
    banner(Shown(ui->bestDriftParent), _bestDrift, "Best drift banner");

    const std::string counter = Shown(ui->cashPlusParent) && ui->cashPlusText ? ui->cashPlusText->text() : std::string();
    if (!counter.empty() && counter != _cashCounter) lines.push_back("Cash counter: " + counter);
    _cashCounter = counter;

    // Must run before _pendingCash is overwritten. With 500 pending last time and 0 now, a cached
    // balance of 1000 is noted; when it later reads 1500, that is told once and -1 ends the wait.
    if (_pendingCash > 0 && ui->cashPlusTotal == 0) _cashWhenSent = CachedCash();
    _pendingCash = ui->cashPlusTotal;
    if (_cashWhenSent >= 0 && CachedCash() != _cashWhenSent) {
        lines.push_back("Cash balance: " + AmountText(CachedCash()));
        _cashWhenSent = -1;
    }
    return lines;
}

}  // namespace content::play
