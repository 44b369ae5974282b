#pragma once

#include <map>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "world/BaseState.h"
#include "world/JovSceneType.h"

namespace Jov {

// The application's state machine: one state per top-level scene, entered and left as the state changes. The
// start-up initialises it; scene switching in play goes through the scene loader, so no state is entered
// unless something asks for one.
class AppStateManager : public engine::Component {
public:
    static inline engine::Ref<AppStateManager> Instance;

    AppStateManager();

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }
    JovSceneType CurrentStateType() const { return _currentStateType; }
    BaseState* CurrentState() const { return _currentState; }

    // Leaves the current state and enters the one of `type`. The type of the current state, or one without a
    // state of its own, changes nothing (the latter is logged).
    void ChangeState(JovSceneType type);

private:
    BaseState* _currentState = nullptr;
    std::map<JovSceneType, std::unique_ptr<BaseState>> _states;
    JovSceneType _currentStateType = JovSceneType::None;
    bool _isInitialized = false;
};

}  // namespace Jov
