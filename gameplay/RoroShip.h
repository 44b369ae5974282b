#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "models/world/CityType.h"

namespace Jov {

// The ro-ro ship of one port: it lowers its ramp when a crossing arrives at its port and then lets the truck
// off onto its quay, remembers the port of the last boarding (and holds the truck still on board), and opens
// its inside trigger again on the way out.
class RoroShip : public engine::Component {
public:
    using CityType = MAVO3::Server::Domain::Models::CityType;

    static constexpr float kRampSeconds = 2;

    engine::Ref<engine::Transform> shipAnimation;
    engine::Ref<engine::GameObject> insideTrigger;
    CityType CityName = CityType::None;
    int shipIndex = 0;
    CityType roroCityIndex = CityType::None;
    // The quay the truck rolls off to when a crossing arrives at this port (world pose).
    engine::Vector3 finalVector3;
    engine::Quaternion finalRotation = engine::Quaternion::identity();

    void OnEnabled() override;
    void OnDisabled() override;

    void RoroShipEnter(CityType port);
    void RoroShipEnterInside(CityType port);
    void RoroShipExit(engine::Vector3 position, engine::Quaternion rotation, CityType port);

    ENGINE_COPYABLE(engine::Component, shipAnimation, insideTrigger, CityName, shipIndex, finalVector3, finalRotation);

private:
    EventHooks _hooks;
    bool _truckAboard = false;  // a boarding was heard and no arrival has let the truck off since
};

}  // namespace Jov
