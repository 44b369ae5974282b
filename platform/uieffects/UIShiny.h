#pragma once

#include "engine/Component.h"

namespace platform::uieffects {

// A shine that sweeps once across an image when played. Nothing is drawn; the plays are counted.
class UIShiny final : public engine::Component {
public:
    void Play() { ++plays_; }
    int Plays() const { return plays_; }

private:
    int plays_ = 0;
};

}  // namespace platform::uieffects
