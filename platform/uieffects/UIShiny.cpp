#include "platform/uieffects/UIShiny.h"

#include <cmath>

#include "engine/Time.h"

namespace platform::uieffects {

void UIShiny::Play() {
    ++plays_;
    if (!isActiveAndEnabled()) return;
    playing_ = true;
    elapsed_ = 0;
}

void UIShiny::OnFrame() {
    if (!playing_) return;
    elapsed_ += engine::Time::realFrameDelta();
    if (elapsed_ < kSweepSeconds) return;
    // A loop turned off mid-sweep finishes the sweep it is in.
    if (loop) {
        elapsed_ = std::fmod(elapsed_, kSweepSeconds);
    } else {
        playing_ = false;
    }
}

}  // namespace platform::uieffects
