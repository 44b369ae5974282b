#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/resources/Template.h"
#include "platform/camerarig/Path.h"

namespace Jov {

// The settings of a cart that lays copies of a template along a path; the component that lays them reads them.
class EditedDollyCart : public engine::Component {
public:
    engine::Ref<platform::camerarig::Path> m_Path;
    platform::camerarig::PositionUnits m_PositionUnits = platform::camerarig::PositionUnits::Distance;
    float m_Position = 0;
    float distanceInstantiate = 1.5f;
    engine::Ref<engine::Template> instantiate;
    engine::Ref<engine::Transform> parent;
    float pathUnit = 0;
    bool raycastBool = false;
    float raycastPlus = 0;
    bool ReverseInstante = false;

    ENGINE_COPYABLE(engine::Component, m_Path, m_PositionUnits, m_Position, distanceInstantiate, instantiate, parent,
                    pathUnit, raycastBool, raycastPlus, ReverseInstante);
};

}  // namespace Jov
