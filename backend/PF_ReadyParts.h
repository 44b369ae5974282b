#pragma once

#include "backend/PF_Part.h"

namespace Jov {

// Parts whose reads are not built yet: each reports ready as soon as it is started, so the start-up passes
// their waits with empty caches. Each part's own build replaces its readiness below.
class PF_ReadyOnInit : public PF_Part {
public:
    void Init(PlayFabManager* pm) {
        playFabManager = pm;
        _isInitialized = true;
    }
};

// Realtime hub client. Ready at once, as the built client will be too: starting it opens no connection.
class PF_SignalR : public PF_ReadyOnInit {};

}  // namespace Jov
