/*
 * Hands the tornado's shape, height, radius and spin to the cloud components on its particle
 * objects, and keeps the foot and cap objects lined up with the skeleton's ends. An object that is
 * unset or lacks the expected component is skipped.
 */
#include "gameplay/Tornado.h"

#include "gameplay/TornadoDust.h"
#include "truck/GroundDust.h"

namespace Jov {

namespace {

template <class Cloud>
Cloud* CloudOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->Get<Cloud>() : nullptr;
}

}  // namespace

void Tornado::OnBuilt() {
    for (auto* cloud : {CloudOf<TornadoDust>(tornadoPSObj), CloudOf<TornadoDust>(junkPSObj)}) {
        if (!cloud) continue;
        // The cloud gets its own list of references: movement of the pieces shows through them,
        // but a change to the list itself needs another hand-over.
        cloud->skeletonPiecesArray = skeletonPiecesArray;
        cloud->tornadoShape = tornadoShape;
        cloud->tornadoHeight = tornadoHeight;
        cloud->topRadius = topRadius;
        cloud->tornadoTrans = &transform();
        cloud->rotationSpeed = tornadoSpinSpeed;
    }
    if (auto* cap = CloudOf<TornadoDustTop>(tornadoTopPSObj)) {
        // The cap begins as wide as the funnel is where its shape curve gives 1.
        cap->bottomRadius = topRadius;
        cap->rotationSpeed = tornadoSpinSpeed;
        cap->tornadoHeight = tornadoHeight;
    }
}

void Tornado::OnFrameStart() {
    if (auto* ground = CloudOf<GroundDust>(groundPSObj)) ground->rotationSpeed = tornadoSpinSpeed;
    if (auto* funnel = CloudOf<TornadoDust>(tornadoPSObj)) funnel->rotationSpeed = tornadoSpinSpeed;
}

void Tornado::OnPiecesMoved() {
    if (skeletonPiecesArray.empty()) return;
    const engine::Transform* bottom = skeletonPiecesArray.front().get();
    const engine::Transform* top = skeletonPiecesArray.back().get();
    // Only x and z follow the bottom piece; the dust stays at height 0 even if that piece is
    // higher.
    if (groundPSObj && bottom) groundPSObj->transform().setPosition({bottom->position().x, 0, bottom->position().z});
    if (tornadoTopPSObj && top)
        tornadoTopPSObj->transform().setPosition({top->position().x, tornadoHeight, top->position().z});
}

}  // namespace Jov
