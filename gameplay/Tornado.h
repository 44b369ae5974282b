#pragma once

#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Curve.h"
#include "gameplay/TornadoSkeleton.h"

namespace Jov {

// A tornado: the swaying skeleton with its clouds wrapped round it — the funnel and the junk about it, the
// ground dust at its foot and the cap at its top — all turning at the tornado's spin.
class Tornado : public TornadoSkeleton {
public:
    static constexpr const char* kTag = "Tornado";

    engine::Ref<engine::GameObject> tornadoPSObj;
    engine::Ref<engine::GameObject> junkPSObj;
    engine::Ref<engine::GameObject> groundPSObj;
    engine::Ref<engine::GameObject> tornadoTopPSObj;
    // The funnel's radius over its relative height (0 at the bottom, 1 at the top), times topRadius.
    engine::Curve tornadoShape;
    float tornadoSpinSpeed = 1;
    float topRadius = 20;

    ENGINE_COPYABLE(TornadoSkeleton, tornadoPSObj, junkPSObj, groundPSObj, tornadoTopPSObj, tornadoShape,
                    tornadoSpinSpeed, topRadius);

protected:
    void OnBuilt() override;
    void OnFrameStart() override;
    void OnPiecesMoved() override;
};

}  // namespace Jov
