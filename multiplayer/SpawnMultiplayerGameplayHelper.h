#pragma once

namespace DEV_::Scripts::Managers::BaseManager::Spawn::Multiplayer {

// An online counterpart of a spawning helper; online spawning lives in the network spawner, so it is empty.
class SpawnMultiplayerGameplayHelper {};

}  // namespace DEV_::Scripts::Managers::BaseManager::Spawn::Multiplayer
