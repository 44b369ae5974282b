#pragma once

#include "engine/CopyMap.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// The passenger door's poses on a truck: where the door sits, opens and closes, and where a passenger's body
// goes while getting in.
struct RightCarDoorProperties {
    engine::Ref<engine::Transform> RightCarDoorTransform;
    engine::Ref<engine::Transform> RightSitPosition;
    engine::Ref<engine::Transform> RightDoorOpenTransform;
    engine::Ref<engine::Transform> RightDoorCloseTransform;
    engine::Ref<engine::Transform> headPosition;
    engine::Ref<engine::Transform> chestPosition;
    engine::Ref<engine::Transform> rightHandPosition;
    engine::Ref<engine::Transform> leftHandPosition;
    engine::Ref<engine::Transform> rightFootPosition;
    engine::Ref<engine::Transform> leftFootPosition;
};

// A copied truck's passenger poses stay on the copy's own transforms.
inline void CopyField(RightCarDoorProperties& to, const RightCarDoorProperties& from, const engine::CopyMap& map) {
    auto remap = [&map](engine::Ref<engine::Transform>& target, const engine::Ref<engine::Transform>& source) {
        target = engine::Ref<engine::Transform>(map.Remap(source.get()));
    };
    remap(to.RightCarDoorTransform, from.RightCarDoorTransform);
    remap(to.RightSitPosition, from.RightSitPosition);
    remap(to.RightDoorOpenTransform, from.RightDoorOpenTransform);
    remap(to.RightDoorCloseTransform, from.RightDoorCloseTransform);
    remap(to.headPosition, from.headPosition);
    remap(to.chestPosition, from.chestPosition);
    remap(to.rightHandPosition, from.rightHandPosition);
    remap(to.leftHandPosition, from.leftHandPosition);
    remap(to.rightFootPosition, from.rightFootPosition);
    remap(to.leftFootPosition, from.leftFootPosition);
}

}  // namespace Jov
