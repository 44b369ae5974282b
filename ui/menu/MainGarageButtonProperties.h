#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// The name the scene gives a garage button.
class MainGarageButtonProperties : public engine::Component {
public:
    std::string buttonName;

    ENGINE_COPYABLE(engine::Component, buttonName);
};

}  // namespace Jov
