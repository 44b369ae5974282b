#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// A placement point of an area scene: the player's character is put there when the point first comes up.
class PositionSender : public engine::Component {
public:
    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
