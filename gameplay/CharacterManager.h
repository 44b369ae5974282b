#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The on-foot characters. For now it only reports ready when the start-up initialises it; the characters
// come with the gameplay subsystem.
class CharacterManager : public engine::Component {
public:
    static inline engine::Ref<CharacterManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Jov
