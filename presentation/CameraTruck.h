#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "truck/TruckProperties.h"

namespace engine {
class Transform;
}

namespace Jov {

// The truck the cameras follow: its item id, the object of its vehicle controller and its properties holder.
struct CameraTruck {
    std::string ItemId;
    engine::Ref<engine::GameObject> truckObject;
    bool TrailerConnected = false;
    engine::Ref<TruckProperties> truckProperties;

    CameraTruck() = default;
    CameraTruck(std::string itemId, engine::GameObject* truck);

    // The truck's properties object on or off; nothing once it is gone.
    void SetActive(bool active) const;
    void SetPoint(const engine::Transform& point) const;
    void Reset();
};

}  // namespace Jov
