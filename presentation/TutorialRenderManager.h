#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/resources/RenderTexture.h"

namespace Jov {

// Holds the texture the start scene's showroom camera draws into, for the profile-creation preview. The
// preview waits for it, since the showroom may come up after the screens.
class TutorialRenderManager : public engine::Component {
public:
    static inline engine::Ref<TutorialRenderManager> Instance;

    void OnCreated() override { Instance = this; }
    void OnDestroyed() override {
        if (Instance.get() == this) Instance = nullptr;
    }

    bool IsInitialized() const { return _isInitialized; }

    engine::Ref<engine::RenderTexture> renderTexture;

    ENGINE_COPYABLE(engine::Component, renderTexture, _isInitialized);

private:
    bool _isInitialized = false;
};

}  // namespace Jov
