#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "core/scene/GameManagerForTruck.h"
#include "engine/math/Color.h"

namespace Jov {


// Where a trailer stands in the world: when it first starts it places the trailer of entry `m_trails` of the
// trailer table the truck's game manager holds, at its own position and rotation. Its colour is the scene
// editor's, for drawing the trailer's box (2 × 1.6 × 9, 2.3 units behind it); nothing is drawn while the game runs.
class TruckSpawnPoint : public engine::Component {
public:
    enum class Trails { trails1 = 0, trails2 = 1 };

    Trails m_trails = Trails::trails1;
    engine::Color m_color;
    int m_TrailValue = 0;
    // None: the game manager kept across loads.
    engine::Ref<GameManagerForTruck> _gmForTruck;

    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component, m_trails, m_color, m_TrailValue, _gmForTruck);
};

}  // namespace Jov
