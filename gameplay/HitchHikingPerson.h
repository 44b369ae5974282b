#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// On a hitchhiker's template: which passenger this is and the fare, both written when one is seated in a cab.
class HitchHikingPerson : public engine::Component {
public:
    int personID = 0;
    int price = 0;

    ENGINE_COPYABLE(engine::Component, personID, price);
};

}  // namespace Jov
