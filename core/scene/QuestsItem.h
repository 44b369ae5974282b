#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// A marker of scene data, without fields or behaviour.
class QuestsItem : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
