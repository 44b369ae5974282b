#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// The gate of a buyable house (its trigger is tagged "propertyBuy"). When it first starts it takes the house's
// price from the house store, and a gate whose house the player owns opens at once. The truck's hub offers the
// house through it; the gameplay UI opens it after a purchase.
class PropertyGate : public engine::Component {
public:
    static constexpr const char* kTag = "propertyBuy";

    std::string propertyId;
    int propertyPrice = 0;
    engine::Ref<engine::Transform> gateTransform;
    bool IsBought = false;

    void OnStarted() override;

    // Bought: the gate swings aside and its trigger no longer offers the house.
    void ActiveProperty();

    ENGINE_COPYABLE(engine::Component, propertyId, propertyPrice, gateTransform, IsBought);
};

}  // namespace Jov
