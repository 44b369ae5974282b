#pragma once

namespace Jov {

// One top-level scene as a state of the application: what happens as it is entered, while it runs and as it
// is left.
class BaseState {
public:
    virtual ~BaseState() = default;

    virtual void EnterState() = 0;
    virtual void UpdateState() = 0;
    virtual void ExitState() = 0;
};

}  // namespace Jov
