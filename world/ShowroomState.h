#pragma once

#include "world/BaseState.h"

namespace Jov {

// The showroom as a state.
class ShowroomState : public BaseState {
public:
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
};

}  // namespace Jov
