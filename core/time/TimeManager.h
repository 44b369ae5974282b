#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The game clock and its auto-save tick. For now it only reports ready when the start-up initialises it;
// the calendar comes with the game clock itself.
class TimeManager : public engine::Component {
public:
    static inline engine::Ref<TimeManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Jov
