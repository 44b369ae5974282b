#pragma once

#include "engine/CopyMap.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// One light mount of a bull bar: which light slot it is and where the light goes.
struct BarLightReference {
    int Index = 0;
    engine::Ref<engine::Transform> point;
};

// A copied bar keeps its mounts on its own copy, not on the template's transforms.
inline void CopyField(BarLightReference& to, const BarLightReference& from, const engine::CopyMap& map) {
    to.Index = from.Index;
    to.point = engine::Ref<engine::Transform>(map.Remap(from.point.get()));
}

}  // namespace Jov
