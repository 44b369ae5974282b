#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// Marks a customisable truck model in its template.
class CarCustomization : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
