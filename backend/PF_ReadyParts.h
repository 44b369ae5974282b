#pragma once

#include "backend/PF_Part.h"

namespace Jov {

// Parts whose reads are not built yet: each reports ready as soon as it is started, so the start-up passes
// their waits with empty caches.
class PF_ReadyOnInit : public PF_Part {
public:
    void Init(PlayFabManager* pm) {
        playFabManager = pm;
        _isInitialized = true;
    }
};

class PF_Friends : public PF_ReadyOnInit {};
class PF_Ad : public PF_ReadyOnInit {};
class PF_SignalR : public PF_ReadyOnInit {};

}  // namespace Jov
