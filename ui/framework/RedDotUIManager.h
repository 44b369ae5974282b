#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The badges on buttons. It reports ready when the start-up initialises it; the badges come with the UI
// framework.
class RedDotUIManager : public engine::Component {
public:
    static inline engine::Ref<RedDotUIManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Jov
