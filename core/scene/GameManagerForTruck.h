#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "truck/TrailerData.h"
#include "truck/VehicleController.h"

namespace Jov {

// Keeps the trailer table that the world's truck spawn points read, and the first active vehicle controller
// once one exists. The first one lives across scene loads; a copy from a reloaded scene removes itself.
class GameManagerForTruck : public engine::Component {
public:
    static inline engine::Ref<GameManagerForTruck> _instance;

    void OnCreated() override;
    void OnFrame() override;

    engine::Ref<VehicleController> m_truck;
    engine::Ref<TrailerData> m_trailerData;

    ENGINE_COPYABLE(engine::Component, m_truck, m_trailerData);
};

}  // namespace Jov
