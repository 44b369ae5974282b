#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The UI singleton. For now it only reports ready when the start-up initialises it; the pop-up first-show
// flags and the sprite pools come with the UI framework.
class UIManager : public engine::Component {
public:
    static inline engine::Ref<UIManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Jov
