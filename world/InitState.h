#pragma once

#include "world/BaseState.h"

namespace Jov {

// The start-up scene as a state.
class InitState : public BaseState {
public:
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
};

}  // namespace Jov
