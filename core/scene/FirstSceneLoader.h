#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// Replaces the loaded scenes by the garage scene when it starts.
class FirstSceneLoader : public engine::Component {
public:
    static constexpr const char* kSceneName = "MainGarage";

    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
