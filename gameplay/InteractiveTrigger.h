#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// A world trigger (tagged "interactiveTrigger") naming the gameplay UI manager's operations that run when the
// truck enters and leaves it. The names are scene data: only operations the manager registered by name run.
class InteractiveTrigger : public engine::Component {
public:
    static constexpr const char* kTag = "interactiveTrigger";

    std::string voidEnterName;
    std::string voidExitName;

    ENGINE_COPYABLE(engine::Component, voidEnterName, voidExitName);
};

}  // namespace Jov
