#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Routine.h"

namespace Jov {

// Placed in a scene, it moves on to the scene second in the build order as soon as it starts.
class OpenScene : public engine::Component {
public:
    static constexpr int kNextBuildIndex = 1;

    void OnStarted() override { StartRoutine(LoadNext()); }

    ENGINE_COPYABLE(engine::Component);

private:
    engine::Routine LoadNext();
};

}  // namespace Jov
