#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// On a part model: its part number, price and name, and the tyres it brings.
class PartProperties : public engine::Component {
public:
    std::string partNo;
    int price = 0;
    std::string name;
    engine::Ref<engine::GameObject> rearTire;
    engine::Ref<engine::GameObject> frontTire;

    ENGINE_COPYABLE(engine::Component, partNo, price, name, rearTire, frontTire);
};

}  // namespace Jov
