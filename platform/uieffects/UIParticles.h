#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace platform::uieffects {

// Particles drawn on a UI canvas (confetti over a reward, sparkles on a tutorial hint). Nothing is drawn: they
// play until stopped, and the plays are counted.
class UIParticles final : public engine::Component {
public:
    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    int Plays() const { return plays_; }

    void OnDisabled() override { Stop(); }

    ENGINE_COPYABLE(engine::Component);

private:
    bool playing_ = false;
    int plays_ = 0;
};

}  // namespace platform::uieffects
