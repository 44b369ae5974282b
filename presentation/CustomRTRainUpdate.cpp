/*
 * Sets the rain texture up at creation, then steps it every frame; without a texture both do
 * nothing.
 */
#include "presentation/CustomRTRainUpdate.h"

namespace Jov {

void CustomRTRainUpdate::OnCreated() {
    if (RainCustomRT) RainCustomRT->Initialize();
}

void CustomRTRainUpdate::OnFrame() {
    if (RainCustomRT) RainCustomRT->Update(UpdateCount);
}

}  // namespace Jov
