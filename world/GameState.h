#pragma once

#include "world/BaseState.h"

namespace Jov {

// The game scene as a state: entering it adds the game scene, leaving it unloads it.
class GameState : public BaseState {
public:
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
};

}  // namespace Jov
