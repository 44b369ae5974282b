#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// Day, night and weather. For now it only reports ready when the start-up initialises it; the environment
// comes with the presentation layer.
class EnvironmentManager : public engine::Component {
public:
    static inline engine::Ref<EnvironmentManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Jov
