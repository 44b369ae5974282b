#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The achievements. For now it only reports ready when the start-up initialises it; taking the backend
// client's achievement records comes with the gameplay subsystem.
class AchievementManager : public engine::Component {
public:
    static inline engine::Ref<AchievementManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Jov
