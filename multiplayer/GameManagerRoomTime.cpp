#include "core/managers/GameManager.h"

#include <cmath>

#include "engine/Log.h"
#include "net/data/types/RoomTime.h"
#include "platform/sky/Sky.h"
#include "platform/sky/SkyCalendar.h"
#include "presentation/EnvironmentManagerGame.h"

namespace Jov {

namespace {

// The main sky of the environment in use: the menu's while in the menu, the drive's while driving.
platform::sky::Sky* CurrentSky() {
    EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get();
    return environment ? environment->skyMain.get() : nullptr;
}

}  // namespace

platform::sky::SkyCycle GameManager::CurrentSkyCycle() {
    if (const platform::sky::Sky* sky = CurrentSky()) return sky->Cycle;
    platform::sky::SkyCycle cycle;
    if (Instance) cycle.Hour = Instance->currentHour;
    return cycle;
}

void GameManager::SetTime(const TorvenNet::Data::DataTypes::RoomTime& time) {
    platform::sky::Sky* sky = CurrentSky();
    if (!sky) return;
    // The time comes from another player's game: an hour or a date the clock cannot run from would stop
    // this player's sky for good.
    const bool hourValid = std::isfinite(time.Time) && time.Time >= 0 && time.Time <= 24;
    if (!hourValid || !platform::sky::SkyCalendar::IsValid({time.Day, time.Month, time.Year})) {
        engine::Log::Warning("SetTime: the room's time is not a real date and hour; the sky keeps its own");
        return;
    }
    sky->Cycle.Hour = time.Time;
    sky->Cycle.Day = time.Day;
    sky->Cycle.Month = time.Month;
    sky->Cycle.Year = time.Year;
}

}  // namespace Jov
