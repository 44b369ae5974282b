#pragma once

#include <utility>

#include "engine/resources/AudioClip.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/Streaming.h"

namespace Jov {

// The streamed clip a long-lived source plays, kept with the load that brought it. Taking the next clip gives
// the previous load back, so a source holds one loaded clip however often its clip changes.
class HeldAudioClip {
public:
    // Holds `next` and releases what was held before (after taking the new one, so a clip loaded again
    // under the same key stays loaded). The clip of `next`; none when its load failed.
    engine::AudioClip* Replace(engine::LoadHandle<engine::AudioClip> next) {
        std::swap(held_, next);
        if (next.IsValid()) engine::Streaming::Release(next);
        return held_.Result();
    }

    // Gives the held load back; the owner calls it while the run is still going (when it is destroyed).
    void Release() { Replace({}); }

private:
    engine::LoadHandle<engine::AudioClip> held_;
};

}  // namespace Jov
