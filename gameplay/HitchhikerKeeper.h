#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// Marks a hitchhiker spot of a world part and which kind of person may stand there: "Normal" (a roadside figure)
// or "Beach" (a walking hitchhiker with its pick-up area).
class HitchhikerKeeper : public engine::Component {
public:
    std::string hitchhikerType = "Normal";

    ENGINE_COPYABLE(engine::Component, hitchhikerType);
};

}  // namespace Jov
