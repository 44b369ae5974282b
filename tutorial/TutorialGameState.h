#pragma once

#include "world/BaseState.h"

namespace Jov {

// The tutorial as a state of the application. No scene maps to it and nothing enters it.
class TutorialGameState : public BaseState {
public:
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
};

}  // namespace Jov
