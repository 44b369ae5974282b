#pragma once

#include <vector>

#include "core/managers/MonoSingleton.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace TorvenNet_ {

// The online spawn points of the scene: its direct children, in child order. The first holder made stays the
// instance for the rest of the run; a later scene's holder only logs that it exists.
class MultiplayerSpawnPointHolder : public Jov::MonoSingleton<MultiplayerSpawnPointHolder> {
public:
    std::vector<engine::Ref<engine::Transform>> spawnPoints;

    // What the scene editor does whenever the holder changes: the list becomes the direct children.
    void OnValidate();
    // The instance survives scene loads.
    void OnStarted() override;

    // The point of an actor number: the number modulo the count, never negative; none without points.
    engine::Transform* PointFor(int actorNumber) const;
    // That point's index; -1 without points.
    int IndexFor(int actorNumber) const;

    ENGINE_COPYABLE(engine::Component, spawnPoints);
};

}  // namespace TorvenNet_
