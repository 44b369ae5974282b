#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "platform/camerarig/Path.h"

namespace Jov {

// The older picker of AI paths: the children of `_pathParents` each carry a waypoint path; `SelectPath` gives
// the path whose first waypoint lies nearest a point. The first instance is `Instance`; a later one, while
// the first lives, removes itself. `Instance` reads empty once its component is gone.
class AIManagerOLD : public engine::Component {
public:
    static constexpr float kFarthest = 200000;

    static inline engine::Ref<AIManagerOLD> Instance;
    // Shared by every instance; filled when an instance first runs.
    static inline std::vector<engine::Ref<platform::camerarig::Path>> _paths;

    engine::Ref<engine::Transform> _pathParents;
    engine::Ref<engine::Transform> SelectedPath;
    std::vector<std::string> names;

    void OnCreated() override;
    void OnStarted() override;

    // The transform of the path whose first waypoint (in world space) is strictly nearest `tr`; the first path
    // when none lies nearer than 200000; none without paths.
    static engine::Transform* SelectPath(const engine::Transform* tr);

    ENGINE_COPYABLE(engine::Component, _pathParents, names);
};

}  // namespace Jov
