#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace platform::uieffects {

// A shine that sweeps across an image: once per Play(), or over and over while looping. Nothing is drawn; the
// sweep's state and the plays are kept for whoever reads them.
//
// The sweep runs in real time: shines sit on shop and reward screens that stay up while the game is paused.
class UIShiny final : public engine::Component {
public:
    static constexpr double kSweepSeconds = 0.6;

    // Starts a sweep (again from its beginning when one runs) and counts the play. A shine switched off counts
    // the play but does not sweep.
    void Play();
    void Stop() { playing_ = false; }
    int Plays() const { return plays_; }
    bool isPlaying() const { return playing_; }

    // Looping sweeps run until stopped; a single one ends by itself after kSweepSeconds.
    bool loop = false;

    void OnFrame() override;
    void OnDisabled() override { Stop(); }

    ENGINE_COPYABLE(engine::Component, loop);

private:
    bool playing_ = false;
    double elapsed_ = 0;
    int plays_ = 0;
};

}  // namespace platform::uieffects
