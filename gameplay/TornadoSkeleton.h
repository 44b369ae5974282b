#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "gameplay/OnceWarning.h"

namespace Jov {

// The bendy spine of a tornado: a stack of pieces that follows a chase point heading for the target, each piece
// pulled on springs towards its neighbours, the bottom one also towards a point circling the chase point, so
// the funnel sways and trails. Alone it is the tuning tool (TornadoDebug); the tornado adds its clouds.
class TornadoSkeleton : public engine::Component {
public:
    static constexpr float kSpringStep = 0.02f;
    // The circling point is held this far from the chase point and goes round it this fast.
    static constexpr float kCircleDistance = 300;
    static constexpr float kCircleDegreesPerSecond = 40;

    engine::Ref<engine::GameObject> skeletonCylinder;
    engine::Ref<engine::GameObject> chaseObj;
    engine::Ref<engine::GameObject> chaseRotateObj;
    engine::Ref<engine::GameObject> targetObj;
    engine::Ref<engine::GameObject> debugSphere;  // kept for the scene; unused
    bool isDebug = false;                         // kept for the scene; unused
    float tornadoSpeed = 10;
    // Radians per second.
    float tornadoRotSpeed = 1;
    float tornadoHeight = 50;
    int pieces = 10;
    // Mass, spring constant and damping of every piece; the mass must be set above 0 in the scene.
    float m = 0;
    float k = 0;
    float c = 0;
    float aboveFactor = 1;
    float belowFactor = 1;
    float chaseFactor = 1;

    // Bottom first.
    std::vector<engine::Ref<engine::Transform>> skeletonPiecesArray;
    std::vector<engine::Vector3> posNew;
    std::vector<engine::Vector3> posOld;
    std::vector<engine::Vector3> velArray;
    engine::Vector3 oldChasePos;

    void BuildTornado();
    // Where the pieces stand now, bottom first (what the clouds and debris turn about).
    std::vector<engine::Vector3> PiecePositions() const;
    bool Built() const { return _built; }

    void OnStarted() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    ENGINE_COPYABLE(engine::Component, skeletonCylinder, chaseObj, chaseRotateObj, targetObj, debugSphere, isDebug,
                    tornadoSpeed, tornadoRotSpeed, tornadoHeight, pieces, m, k, c, aboveFactor, belowFactor,
                    chaseFactor, skeletonPiecesArray, posNew, posOld, velArray, oldChasePos);

protected:
    // After the build, before this frame's chase move, and after the pieces moved in a physics step.
    virtual void OnBuilt() {}
    virtual void OnFrameStart() {}
    virtual void OnPiecesMoved() {}

private:
    void MoveChase();
    void StepSprings();
    engine::Vector3 SpringForce(std::size_t i) const;

    bool _built = false;
    OnceWarning _warning;
};

// The skeleton alone, to tune the springs without the clouds.
class TornadoDebug final : public TornadoSkeleton {
public:
    ENGINE_COPYABLE(TornadoSkeleton);
};

}  // namespace Jov
