#include "multiplayer/MultiplayerSpawnPointHolder.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace TorvenNet_ {

void MultiplayerSpawnPointHolder::OnValidate() {
    spawnPoints.clear();
    for (const auto& child : gameObject().children()) spawnPoints.emplace_back(&child->transform());
}

// Only the instance stays: a later scene's holder would otherwise pile up beside it, one per load.
void MultiplayerSpawnPointHolder::OnStarted() {
    if (Instance() == this) engine::World::KeepAcrossLoads(&gameObject().root());
}

int MultiplayerSpawnPointHolder::IndexFor(int actorNumber) const {
    const int count = static_cast<int>(spawnPoints.size());
    if (count == 0) return -1;
    // Actor numbers come from the server; one below zero must still pick a point.
    return ((actorNumber % count) + count) % count;
}

engine::Transform* MultiplayerSpawnPointHolder::PointFor(int actorNumber) const {
    const int index = IndexFor(actorNumber);
    return index < 0 ? nullptr : spawnPoints[static_cast<std::size_t>(index)].get();
}

}  // namespace TorvenNet_
