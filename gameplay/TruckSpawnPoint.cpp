/*
 * Looks up one trailer by its table index and instantiates it at this object's position and
 * rotation when the component starts.
 */
#include "gameplay/TruckSpawnPoint.h"

#include <cstddef>
#include <string>

#include "core/scene/GameManagerForTruck.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/resources/BuiltIn.h"
#include "truck/TrailerData.h"

namespace Jov {

void TruckSpawnPoint::OnStarted() {
    // The point's own manager wins; the shared instance is only the fallback.
    const GameManagerForTruck* manager = _gmForTruck ? _gmForTruck.get() : GameManagerForTruck::_instance.get();
    const TrailerData* table = manager ? manager->m_trailerData.get() : nullptr;
    const auto entry = static_cast<std::size_t>(m_trails);
    // Order matters: the table, then the index, then the entry. A negative index would become a
    // huge unsigned value and fail the size test.
    if (!table || entry >= table->m_elementlist.size() || !table->m_elementlist[entry].trailerDataOnly) {
        engine::Log::Error("TruckSpawnPoint: no trailer " + std::to_string(entry) + " in the trailer table");
        return;
    }
    engine::BuiltIn::Instantiate(table->m_elementlist[entry].trailerDataOnly->Trailer, transform().position(),
                                 transform().rotation());
}

}  // namespace Jov
