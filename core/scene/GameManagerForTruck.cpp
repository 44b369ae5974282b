#include "core/scene/GameManagerForTruck.h"

#include "core/managers/DontDestroyer.h"
#include "engine/World.h"

namespace Jov {

void GameManagerForTruck::OnCreated() { KeepFirstAcrossLoads(_instance, this); }

// The engine's find is indexed by type, so looking every frame until a truck exists stays cheap.
void GameManagerForTruck::OnFrame() {
    if (!m_truck) m_truck = engine::World::FindFirst<VehicleController>();
}

}  // namespace Jov
