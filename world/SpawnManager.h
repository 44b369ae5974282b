#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "world/TruckPool.h"

namespace Jov {

// Spawns the player's truck and character. For now it reports ready and holds the current truck's record;
// spawning comes with the world subsystem.
class SpawnManager : public engine::Component {
public:
    static inline engine::Ref<SpawnManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // The player's current spawned truck; none before any truck has been spawned.
    std::shared_ptr<TruckPool> currentTruckPool;

private:
    bool _isInitialized = false;
};

}  // namespace Jov
