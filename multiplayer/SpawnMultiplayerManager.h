#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace DEV_::Scripts::Managers::BaseManager::Spawn::Multiplayer {

// The online counterpart of the spawner; online spawning lives in the network spawner, so it holds nothing.
class SpawnMultiplayerManager : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace DEV_::Scripts::Managers::BaseManager::Spawn::Multiplayer
