#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/world/CityType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Jov {

// A city's marker in the map world. The map camera's tap on an available marker opens the free-drive city
// pop-up; while the truck stands in a fast-travel station the marker wears the station look instead of its
// own mesh.
class FastTravelCityName : public engine::Component {
public:
    using CityType = MAVO3::Server::Domain::Models::CityType;

    void OnEnabled() override;
    void OnDisabled() override;

    CityType cityType = CityType::None;
    engine::Ref<engine::GameObject> tmpStationObjPassive, tmpStationObjActive;
    // Only available markers open the pop-up.
    bool available = false;

    ENGINE_COPYABLE_DECLARED;

private:
    bool HasStationLook() const { return tmpStationObjPassive && tmpStationObjActive; }
    void SetOwnMesh(bool shown);
    void OnFastTravelEntered();
    void OnFastTravelExit();
    void OnSelectFastTravel(CityType city, engine::Transform* marker);
    EventHooks _hooks;
};

}  // namespace Jov
