#pragma once

#include "world/BaseState.h"

namespace Jov {

// The menu scene as a state: entering it loads the menu in place of every scene, leaving it unloads it.
class MenuState : public BaseState {
public:
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
};

}  // namespace Jov
