#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Routine.h"

namespace Jov {

// Placed in a loading scene, it sweeps unused assets and, shortly after it starts, loads the scene named in
// sceneNameToLoad. Whoever places it names the scene first.
class SceneLoaderManager : public engine::Component {
public:
    static constexpr double kLoadDelaySeconds = 1.2;

    static inline std::string sceneNameToLoad;
    int count = 0;

    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component, count);

private:
    engine::Routine LoadLater();
};

}  // namespace Jov
