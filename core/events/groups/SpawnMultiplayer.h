#pragma once

#include "core/events/EventGroup.h"

// SpawnMultiplayer: trucks and characters of other online players.
// 4 events in order, each with its argument types.
#define JOV_EVENTS_SPAWNMULTIPLAYER(EVENT) \
    EVENT(MultiplayerTruckCharacter, const std::string&, const std::string&, const std::string&) \
    EVENT(OnlineTruckCharacter, const std::string&, const std::string&, std::vector<Args::RandomPlayer>&) \
    EVENT(RemoteCharacterSpawned, Args::MultiplayerCharacterPool&, Args::ClientData&) \
    EVENT(RemoteCarSpawned, Args::MultiplayerCarPool&, Args::ClientData&)

namespace Jov::Events::SpawnMultiplayer {
JOV_EVENTS_SPAWNMULTIPLAYER(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::SpawnMultiplayer
