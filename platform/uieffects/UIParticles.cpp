/*
 * Counts every play, but starts playing only while active and enabled.
 */
#include "platform/uieffects/UIParticles.h"

namespace platform::uieffects {

void UIParticles::Play() {
    ++plays_;
    if (isActiveAndEnabled()) playing_ = true;
}

}  // namespace platform::uieffects
