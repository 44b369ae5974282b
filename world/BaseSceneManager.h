#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// A scene manager of the world subsystem. For now it only reports ready when the start-up initialises it.
class BaseSceneManager : public engine::Component {
public:
    static inline engine::Ref<BaseSceneManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Jov
