#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/rendering/Camera.h"

namespace Jov {

// The cameras. For now it holds the main camera (which carries the blur effect) and the connector camera and
// reports ready once both are assigned; camera modes and transitions come with the presentation layer.
class CameraManager : public engine::Component {
public:
    static inline engine::Ref<CameraManager> Instance;

    void OnCreated() override { Instance = this; }

    // Ready only with both cameras assigned.
    void Init() {
        if (mainCamera && connectorCamera) _isInitialized = true;
    }
    bool IsInitialized() const { return _isInitialized; }

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> connectorCamera;

private:
    bool _isInitialized = false;
};

}  // namespace Jov
