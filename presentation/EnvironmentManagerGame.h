#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The game-scene environment. Objects placed without a parent in the game world are gathered under its object.
class EnvironmentManagerGame : public engine::Component {
public:
    static inline engine::Ref<EnvironmentManagerGame> Instance;

    void OnCreated() override { Instance = this; }
    // Cleared so nothing re-parents under an environment that is gone.
    void OnDestroyed() override {
        if (Instance.get() == this) Instance = nullptr;
    }

    bool showroomActivated = false;
};

}  // namespace Jov
