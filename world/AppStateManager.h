#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The application-state manager of the world subsystem. For now it only reports ready when the start-up
// initialises it.
class AppStateManager : public engine::Component {
public:
    static inline engine::Ref<AppStateManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Jov
