#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The missions of the world. For now it only reports ready when the start-up initialises it; missions
// come with the gameplay subsystem.
class MissionManager : public engine::Component {
public:
    static inline engine::Ref<MissionManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Jov
