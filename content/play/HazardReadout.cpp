/*
 * Measures bolts and the tornado against the truck's current position and tells each object at
 * most once. The objects already dealt with are remembered by reference between calls. Without a
 * truck neither is examined, so nothing is marked as told before a distance can be taken.
 */
#include "content/play/HazardReadout.h"

#include <algorithm>
#include <cmath>

#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "gameplay/Lightning.h"
#include "gameplay/Tornado.h"
#include "truck/VehicleController.h"

namespace content::play {

std::vector<std::string> HazardReadout::TakeLines() {
    std::vector<std::string> lines;
    // Drops references whose bolt is gone, which keeps the list from growing through a long storm.
    std::erase_if(_boltsSeen, [](const engine::Ref<Jov::Lightning>& bolt) { return !bolt; });
    const Jov::GameManager* game = Jov::GameManager::Instance.get();
    if (!game || !game->rccController) return lines;
    const engine::Vector3 truck = game->rccController->transform().position();

    for (Jov::Lightning* bolt : engine::World::FindAll<Jov::Lightning>()) {
        if (std::find(_boltsSeen.begin(), _boltsSeen.end(), engine::Ref<Jov::Lightning>(bolt)) != _boltsSeen.end())
            continue;
        // Remembered before the distance test: a bolt first seen out of sight stays untold even if
        // the truck then comes closer.
        _boltsSeen.emplace_back(bolt);
        if (engine::Vector3::Distance(bolt->transform().position(), truck) <= kSightDistance)
            lines.emplace_back("Lightning strike");
    }

    if (auto* tornado = engine::World::FindFirst<Jov::Tornado>(); tornado && tornado != _tornadoTold.get()) {
        const auto pieces = tornado->PiecePositions();
        if (!pieces.empty()) {
            const engine::Vector3 foot = pieces.front();
            // Height is ignored. Offsets of 180 and 240 give 300, which is still within the
            // warning distance.
            const float distance = std::hypot(foot.x - truck.x, foot.z - truck.z);
            if (distance <= kTornadoWarning) {
                _tornadoTold = tornado;
                lines.push_back("Tornado: " + std::to_string(static_cast<int>(std::lround(distance))) + " m");
            }
        }
    }
    return lines;
}

}  // namespace content::play
