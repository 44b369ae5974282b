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

// Friends. Ready at once, as the built part will be too, but that part first sends its friends-list read and
// does not wait for the answer; until then no read goes out and the friends list stays empty.
class PF_Friends : public PF_ReadyOnInit {};

// Rewarded-ad placements. Assumed ready at once; the built part becomes ready only when the ad-placements
// read has answered, so the start-up will then wait for the placements. Until then it holds no placements.
class PF_Ad : public PF_ReadyOnInit {};

// Realtime hub client. Ready at once, as the built client will be too: starting it opens no connection.
class PF_SignalR : public PF_ReadyOnInit {};

}  // namespace Jov
