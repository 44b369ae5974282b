#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The drive state of the game scene. For now it only reports ready when the start-up initialises it; the
// drive state and taking the game profile come with the gameplay manager itself.
class GameplayManager : public engine::Component {
public:
    static inline engine::Ref<GameplayManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Jov
