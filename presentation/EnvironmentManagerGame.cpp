#include "presentation/EnvironmentManagerGame.h"

#include "platform/sky/Sky.h"
#include "platform/sky/SkyClock.h"

namespace Jov {

bool EnvironmentManagerGame::SkyClockAtNight() const {
    const auto* clock = skyMain ? skyMain->gameObject().Get<platform::sky::SkyClock>() : nullptr;
    return clock && clock->isNight();
}

}  // namespace Jov
