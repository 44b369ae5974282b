/*
 * Polls a menu page and turns it into text by comparison: TakeLines reads the page afresh on each
 * call, sets it against what the previous call stored, and returns lines for the differences. The
 * helpers above it read without changing anything; all memory lies in the four fields. When the
 * page is missing or not fully opaque, that memory is wiped, so the next opening is told from the
 * start.
 */
#include "content/play/WatchToEarnReadout.h"

#include "content/play/TextOf.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/WatchToEarnButton.h"
#include "liveops/WatchToEarnCongratulationsPanel.h"
#include "liveops/WatchToEarnPanel.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content::play {

namespace {

bool FullyShown(const engine::Ref<engine::PanelGroup>& group) {
    // A group still fading in, at opacity 0.5 say, does not count yet, and neither does an empty
    // reference.
    return group && group->gameObject().activeInHierarchy() && group->opacity() >= 1;
}

// A slot as it looks: ticked, open to a tap, or neither.
const char* SlotState(const Jov::WatchToEarnButton& slot) {
    if (slot.tickImage && slot.tickImage->gameObject().activeSelf()) return "collected";
    if (slot.watchButton && slot.watchButton->interactable()) return "available";
    return "locked";
}

std::string LadderLine(const Jov::WatchToEarnPanel& page) {
    std::string line;
    int index = 0;
    for (const auto& slot : page.watchToEarnButtonList) {
        // Skipped slots use up no number: with the middle one of three inactive, the others print
        // as 0 and 1.
        if (!slot || !slot->gameObject().activeSelf()) continue;
        line += (line.empty() ? "" : ", ") + std::to_string(index++) + " " + SlotState(*slot);
    }
    return line.empty() ? line : "Watch to earn: " + line;
}

}  // namespace

std::vector<std::string> WatchToEarnReadout::TakeLines() {
    std::vector<std::string> lines;
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    const Jov::WatchToEarnPanel* page =
        menu && menu->watchToEarnPanel ? menu->watchToEarnPanel->Get<Jov::WatchToEarnPanel>() : nullptr;
    if (!page || !FullyShown(page->canvasGroup)) {
        _ladder.clear();
        _balances.clear();
        _countdownTold = false;
        _congratulationsShown = false;
        return lines;
    }
    if (const Jov::TopBarWithProfilePanel* bar = Jov::TopBarWithProfilePanel::Instance.get()) {
        std::string balances = "Top bar balances: cash " + TextOf(bar->cashCountText) + ", diamonds " + TextOf(bar->diamondCountText);
        // After a reset the stored text is empty and this one never is, so the first call tells
        // the balances.
        if (balances != _balances) lines.push_back(balances);
        _balances = std::move(balances);
    }
    if (std::string ladder = LadderLine(*page); ladder != _ladder) {
        if (!ladder.empty()) lines.push_back(ladder);
        _ladder = std::move(ladder);
    }
    if (!_countdownTold && page->countPanel && page->countPanel->activeInHierarchy()) {
        lines.push_back("Watch to earn resets in " + TextOf(page->countdownText));
        _countdownTold = true;
    }
    const bool congratulations = FullyShown(page->congratulationsPanel);
    if (congratulations && !_congratulationsShown) {
        const auto* popup = page->congratulationsPanel->gameObject().Get<Jov::WatchToEarnCongratulationsPanel>();
        lines.push_back("Congratulations: " + (popup ? TextOf(popup->rewardCountText) : std::string{}));
    }
    // Stored on each call that gets this far, so a pop-up that closes and comes back is told
    // again.
    _congratulationsShown = congratulations;
    return lines;
}

}  // namespace content::play
