#pragma once

#include <string>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Jov {

class LeaderboardItem;
struct LeaderBoardMember;

// The five boards of the profile page, one at a time by its tab: company worth, experience, best drift, best
// jump and speed record, each from the list the backend client read at start-up. It opens on company worth.
class LeaderboardPanel : public JovPanel {
public:
    enum class Board { SelfWorth, Experience, BestDrift, BestJump, SpeedRecord };

    void OnEnabled() override;
    void OnDisabled() override;

    // Lights the board's tab and rebuilds the rows from its cached list; no row of another board is left.
    void ShowBoard(Board board);
    Board shownBoard() const { return _shownBoard; }
    // The name the rows are filled with: "selfworth", "experience", "drift", "jump" or "speed".
    static std::string BoardName(Board board);

    engine::Ref<LeaderboardItem> leaderboardTemplate;
    engine::Ref<engine::Transform> leaderboardContentParent;
    engine::Ref<engine::Button> selfWorthListButton, experienceListButton, bestDriftListButton, bestJumpListButton,
        speedRecordListButton;

    ENGINE_COPYABLE_DECLARED;

private:
    const engine::Ref<engine::Button>& TabOf(Board board) const;
    static const std::vector<LeaderBoardMember>* ListOf(Board board);

    Board _shownBoard = Board::SelfWorth;
    ControlHooks _controls;
};

}  // namespace Jov
