#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// One spawned bar light: `Usable` while its object is hidden and free for another mount.
struct UsableTransform {
    bool Usable = false;
    engine::Ref<engine::Transform> Transform;
};

}  // namespace Jov
