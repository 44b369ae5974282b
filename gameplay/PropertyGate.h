#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace Jov {

// The gate of a buyable house (its trigger is tagged "propertyBuy"). The catalogue price and the owned-house
// check come with the world's gameplay; for now it holds what the truck's hub reads.
class PropertyGate : public engine::Component {
public:
    static constexpr const char* kTag = "propertyBuy";

    std::string propertyId;
    int propertyPrice = 0;
    engine::Ref<engine::Transform> gateTransform;
    bool IsBought = false;

    // Bought: the gate swings aside and its trigger no longer offers the house.
    void ActiveProperty() {
        IsBought = true;
        if (gateTransform) gateTransform->setLocalPosition(engine::Vector3{10, 0, 0});
        gameObject().SetActive(false);
    }

    ENGINE_COPYABLE(engine::Component, propertyId, propertyPrice, gateTransform, IsBought);
};

}  // namespace Jov
