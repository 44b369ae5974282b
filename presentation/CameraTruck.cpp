/*
 * Switches and places a truck through the properties component found on its object at
 * construction. With a null truck, or one without that component, both calls do nothing.
 */
#include "presentation/CameraTruck.h"

#include <utility>

#include "engine/Transform.h"

namespace Jov {

CameraTruck::CameraTruck(std::string itemId, engine::GameObject* truck)
    : ItemId(std::move(itemId)), truckObject(truck), truckProperties(truck ? truck->Get<TruckProperties>() : nullptr) {}

void CameraTruck::SetActive(bool active) const {
    if (truckProperties) truckProperties->gameObject().SetActive(active);
}

void CameraTruck::SetPoint(const engine::Transform& point) const {
    if (truckProperties) truckProperties->transform().SetPositionAndRotation(point.position(), point.rotation());
}

void CameraTruck::Reset() {
    truckProperties.reset();
    ItemId.clear();
}

}  // namespace Jov
