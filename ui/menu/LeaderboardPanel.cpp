/*
 * Shows one leaderboard at a time, rebuilding its rows from the lists the backend client holds. A
 * tab click and each enabling lead to ShowBoard, which colours the tabs, removes the old rows, and
 * clones the template once for each member that ListOf returns. It makes no request of its own, so
 * it shows what those lists hold at that moment.
 */
#include "ui/menu/LeaderboardPanel.h"

#include "backend/PF_Leaderboard.h"
#include "backend/PlayFabManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/math/Color.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/menu/LeaderboardItem.h"

namespace Jov {

namespace {

// Both the click hooks and the tab colours run over this array, so a new board needs an entry here
// as well as a case in each switch below.
constexpr LeaderboardPanel::Board kBoards[] = {LeaderboardPanel::Board::SelfWorth, LeaderboardPanel::Board::Experience,
                                               LeaderboardPanel::Board::BestDrift, LeaderboardPanel::Board::BestJump,
                                               LeaderboardPanel::Board::SpeedRecord};

}  // namespace

// These strings have to match the ones LeaderboardItem::ValueText compares; one that differs would
// show its values without a unit.
std::string LeaderboardPanel::BoardName(Board board) {
    switch (board) {
        case Board::SelfWorth: return "selfworth";
        case Board::Experience: return "experience";
        case Board::BestDrift: return "drift";
        case Board::BestJump: return "jump";
        case Board::SpeedRecord: return "speed";
    }
    return {};
}

const engine::Ref<engine::Button>& LeaderboardPanel::TabOf(Board board) const {
    switch (board) {
        case Board::Experience: return experienceListButton;
        case Board::BestDrift: return bestDriftListButton;
        case Board::BestJump: return bestJumpListButton;
        case Board::SpeedRecord: return speedRecordListButton;
        // Company worth shares the final return, so even a value outside the enum yields a
        // reference to a real member and not to a temporary.
        case Board::SelfWorth: break;
    }
    return selfWorthListButton;
}

// Returns a pointer into the backend client's own list, not a copy, or null without a backend
// client. ShowBoard uses it at once and does not keep it.
const std::vector<LeaderBoardMember>* LeaderboardPanel::ListOf(Board board) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return nullptr;
    const PF_Leaderboard& boards = backend->pfLeaderboard;
    switch (board) {
        case Board::SelfWorth: return &boards.SelfWorthList;
        case Board::Experience: return &boards.ExperienceList;
        case Board::BestDrift: return &boards.BestDriftList;
        case Board::BestJump: return &boards.BestJumpList;
        case Board::SpeedRecord: return &boards.SpeedRecordList;
    }
    return nullptr;
}

void LeaderboardPanel::OnEnabled() {
    for (Board board : kBoards)
        _controls.Click(TabOf(board), [this, board] { ShowBoard(board); });
    // Each enabling goes back to company worth, whichever board was shown before.
    ShowBoard(Board::SelfWorth);
}

void LeaderboardPanel::OnDisabled() {
    _controls.RemoveAll();
}

void LeaderboardPanel::ShowBoard(Board board) {
    _shownBoard = board;
    for (Board each : kBoards)
        if (const auto& tab = TabOf(each))
            if (auto* look = tab->gameObject().Get<engine::Image>())
                look->setColor(each == board ? engine::Color::green() : engine::Color::black());
    if (leaderboardContentParent) {
        // The rows go at once, not at the end of the frame: the new board's rows are the container's only
        // children from here on. A template kept in the container stays.
        engine::GameObject& container = leaderboardContentParent->gameObject();
        const engine::GameObject* source = leaderboardTemplate ? &leaderboardTemplate->gameObject() : nullptr;
        // Counts down so that a removal does not shift the children still to be visited.
        for (std::size_t i = container.ChildCount(); i-- > 0;)
            if (container.Child(i) != source) engine::World::DestroyNow(container.Child(i));
    }
    const std::vector<LeaderBoardMember>* members = ListOf(board);
    // The tab is already lit and the old rows are gone here, so without a backend client the board
    // shows empty, not with another board's rows.
    if (!members || !leaderboardTemplate) return;
    const std::string name = BoardName(board);
    for (const LeaderBoardMember& member : *members) {
        engine::GameObject* made = engine::BuiltIn::Instantiate(
            &leaderboardTemplate->gameObject(), leaderboardContentParent ? &leaderboardContentParent->gameObject() : nullptr);
        auto* row = made ? made->Get<LeaderboardItem>() : nullptr;
        if (!row) continue;
        row->Set(member, name);
        // Switched on only once it is filled, since a clone may start out inactive like its
        // template.
        made->SetActive(true);
    }
}

ENGINE_COPYABLE_DEFINE(LeaderboardPanel, JovPanel, leaderboardTemplate, leaderboardContentParent, selfWorthListButton,
                       experienceListButton, bestDriftListButton, bestJumpListButton, speedRecordListButton);

}  // namespace Jov
