#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The app-tracking manager: it only takes part in the start-up.
class AppTrackingManager : public engine::Component {
public:
    static inline engine::Ref<AppTrackingManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Jov
