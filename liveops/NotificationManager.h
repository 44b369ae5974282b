#pragma once

#include "engine/Component.h"

namespace Jov {

// The push-notification manager. For now it only reports ready when the start-up initialises it; the push
// token request comes with live operations.
class NotificationManager : public engine::Component {
public:
    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Jov
