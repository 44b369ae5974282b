/*
 * Reads the menu's profile page as text, one line for the player's card and one for the
 * leaderboard. Both methods first ask the same helper whether the page is really visible, then
 * look for their panel below it and return an empty string if either is absent. Nothing is
 * remembered between calls, so a caller that wants only changes has to compare the lines itself.
 */
#include "content/play/ProfilePageReadout.h"

#include <cstddef>

#include "content/play/TextOf.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "ui/menu/LeaderboardItem.h"
#include "ui/menu/LeaderboardPanel.h"
#include "ui/menu/ProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content::play {

namespace {

// The profile page while a player can see it: its object on and its group faded in.
const engine::GameObject* OpenProfilePage() {
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    if (!menu || !menu->profilePanel || !menu->profilePanel->activeInHierarchy()) return nullptr;
    // A page still fading counts as closed, so no line is given until the group's opacity reaches
    // 1.
    if (!menu->ProfileRootPanel || menu->ProfileRootPanel->opacity() < 1) return nullptr;
    return menu->profilePanel.get();
}

}  // namespace

std::string ProfilePageReadout::CardLine() {
    const engine::GameObject* page = OpenProfilePage();
    const Jov::ProfilePanel* card = page ? page->FindBelow<Jov::ProfilePanel>() : nullptr;
    // Empty experience text also gives no line, which keeps a card without its figures from being
    // reported.
    if (!card || TextOf(card->levelExpText).empty()) return {};
    std::string level = "?";
    // The index must stay inside both lists, as they may differ in length. The last active badge
    // wins: with badges 0 and 2 on, the level comes from text 2; with none on, it stays "?".
    for (std::size_t i = 0; i < card->levelBadges.size() && i < card->profileLevelText.size(); ++i)
        if (card->levelBadges[i] && card->levelBadges[i]->gameObject().activeSelf())
            level = TextOf(card->profileLevelText[i]) + " (badge " + std::to_string(i) + ")";
    const std::string name = card->nameText ? card->nameText->ShownText() : std::string{};
    return "Profile card: " + name + ", level " + level + ", " + TextOf(card->levelExpText) + ", achievements " +
           TextOf(card->achievementsText) + ", " + TextOf(card->totalDistanceText) + ", trucks " +
           TextOf(card->truckCountText);
}

std::string ProfilePageReadout::BoardLine() {
    const engine::GameObject* page = OpenProfilePage();
    const Jov::LeaderboardPanel* board = page ? page->FindBelow<Jov::LeaderboardPanel>() : nullptr;
    if (!board || !board->leaderboardContentParent) return {};
    std::string rows;
    const engine::GameObject& container = board->leaderboardContentParent->gameObject();
    for (const auto& child : container.children()) {
        // Switched-off children and those without a leaderboard item are passed over, so they add
        // neither text nor a separator.
        const auto* row = child->activeSelf() ? child->Get<Jov::LeaderboardItem>() : nullptr;
        if (!row) continue;
        const bool own = row->ActiveBackground && row->ActiveBackground->gameObject().activeSelf();
        rows += (rows.empty() ? "" : " | ") + TextOf(row->rankNumber) + " " +
                (row->NameText ? row->NameText->ShownText() : std::string{}) + " " + TextOf(row->ExplanationText) +
                (own ? " [you]" : "");
    }
    return "Leaderboard " + Jov::LeaderboardPanel::BoardName(board->shownBoard()) + ": " + (rows.empty() ? "(empty)" : rows);
}

}  // namespace content::play
