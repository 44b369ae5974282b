/*
 * Builds a vertical stack of pieces once, then animates it from two callbacks. The frame callback
 * steers the chase point towards the target and swings the circling point round it. The physics
 * callback reads both points as spring anchors, the chase point for the top piece and the circling
 * point for the bottom one, and moves the pieces sideways. Both callbacks do nothing until the
 * build has succeeded. Within a step, forces are taken from the old positions only, and the old
 * positions are replaced once every new one is known.
 */
#include "gameplay/TornadoSkeleton.h"

#include <string>

#include "engine/Time.h"
#include "gameplay/TornadoMath.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/BuiltIn.h"

namespace Jov {

using engine::Vector3;

namespace {

constexpr float kEpsilon = 1e-5f;

Vector3 Horizontal(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

void TornadoSkeleton::OnStarted() { BuildTornado(); }

// Fewer than two pieces leave no spring between neighbours, and a mass of 0 or less no motion a force could
// give; either is a scene fault the skeleton reports and then stands still.
void TornadoSkeleton::BuildTornado() {
    // The flag is set only at the end of a full build, so a second call changes nothing, while a
    // call after a failed one tries again.
    if (_built) return;
    if (!skeletonCylinder) return _warning.Warn(gameObject().name() + ": the tornado has no skeleton piece template");
    if (pieces < 2) return _warning.Warn(gameObject().name() + ": a tornado needs at least two pieces");
    const Vector3 base = transform().position();
    const Vector3 templateScale = skeletonCylinder->transform().localScale();
    // With the defaults, 50 / 10 gives a step of 5: the pieces stand at heights 0, 5, 10 and so on
    // up to 45, and each gets a z scale of 2.5.
    const float step = tornadoHeight / static_cast<float>(pieces);
    skeletonPiecesArray.clear();
    for (int i = 0; i < pieces; ++i) {
        engine::GameObject* piece = engine::BuiltIn::Instantiate(skeletonCylinder.get(), &gameObject());
        if (!piece) return _warning.Warn(gameObject().name() + ": the skeleton piece template cannot be copied");
        piece->SetActive(true);
        piece->transform().setPosition({base.x, static_cast<float>(i) * step, base.z});
        piece->transform().setLocalScale({templateScale.x, templateScale.y, step * 0.5f});
        skeletonPiecesArray.emplace_back(&piece->transform());
    }
    const auto count = static_cast<std::size_t>(pieces);
    posNew.assign(count, Vector3::zero());
    velArray.assign(count, Vector3::zero());
    posOld = PiecePositions();
    // The chase point and its remembered place start equal, so the first frame carries the
    // circling point by that frame's move alone.
    if (chaseObj) chaseObj->transform().setPosition(base);
    oldChasePos = base;
    // Set before the hook, so an override of OnBuilt already sees Built() as true.
    _built = true;
    OnBuilt();
}

std::vector<Vector3> TornadoSkeleton::PiecePositions() const { return TornadoMath::PiecePositions(skeletonPiecesArray); }

void TornadoSkeleton::OnFrame() {
    if (!_built) return;
    OnFrameStart();
    MoveChase();
}

void TornadoSkeleton::MoveChase() {
    if (!chaseObj || !targetObj) return;
    const float dt = static_cast<float>(engine::Time::frameDelta());
    engine::Transform& chase = chaseObj->transform();
    const Vector3 toTarget = targetObj->transform().position() - chase.position();
    // The limit is on the squared length. A target practically at the chase point gives no
    // direction to normalise, so the old heading stays.
    if (toTarget.SqrMagnitude() > kEpsilon) {
        const Vector3 heading = Vector3::RotateTowards(chase.forward(), toTarget.Normalized(), tornadoRotSpeed * dt, 0);
        if (heading.SqrMagnitude() > kEpsilon) chase.setRotation(engine::Quaternion::LookRotation(heading));
    }
    // The move follows the point's own heading, not the line to the target, so a limited turn rate
    // makes it fly in arcs.
    chase.setPosition(chase.position() + chase.forward() * (tornadoSpeed * dt));

    if (chaseRotateObj) {
        engine::Transform& circling = chaseRotateObj->transform();
        const Vector3 before = circling.position();
        const Vector3 chaseNow = chase.position();
        Vector3 moved = before + (chaseNow - oldChasePos);
        const Vector3 d = before - chaseNow;
        const float distance = d.Magnitude();
        // Pushes the point along its line from the chase point. With the chase point at rest and a
        // distance of 290, the factor 10 / 290 moves it out by 10, to 300. The check avoids a
        // division by zero.
        if (distance > kEpsilon) moved = moved + d * ((kCircleDistance - distance) / distance);
        circling.setPosition(moved);
        circling.RotateAround(chaseNow, transform().up(), kCircleDegreesPerSecond * dt);
    }
    oldChasePos = chase.position();
}

void TornadoSkeleton::OnPhysicsStep() {
    if (!_built) return;
    if (m <= 0) return _warning.Warn(gameObject().name() + ": a tornado piece needs a mass above 0");
    StepSprings();
}

// Springs have no rest length: each pulls in proportion to the full offset. A missing anchor is
// replaced by the piece's own position, which makes that pull zero. For a middle piece at x 1
// between neighbours at 0 and 4, with k 2 and factors of 1, the force is -2 + 6 = 4. Needs at
// least two pieces.
Vector3 TornadoSkeleton::SpringForce(std::size_t i) const {
    const Vector3 p = posOld[i];
    const std::size_t top = posOld.size() - 1;
    if (i == 0) {
        const Vector3 circling = chaseRotateObj ? chaseRotateObj->transform().position() : p;
        return (p - posOld[1]) * (-k * aboveFactor) - (p - circling) * (k * chaseFactor);
    }
    if (i == top) {
        const Vector3 chase = chaseObj ? chaseObj->transform().position() : p;
        return (p - chase) * -k + (posOld[i - 1] - p) * (k * belowFactor);
    }
    return (p - posOld[i - 1]) * (-k * belowFactor) + (posOld[i + 1] - p) * (k * aboveFactor);
}

void TornadoSkeleton::StepSprings() {
    const std::size_t count = posOld.size();
    if (count < 2 || skeletonPiecesArray.size() != count) return;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 force = Horizontal(SpringForce(i));
        const Vector3 v = velArray[i];
        // The position advances with the velocity from before this step. With m 2, c 1, v 1 and a
        // force of 4, the piece moves 0.02 and its velocity becomes 1 + (2 - 0.5) * 0.02 = 1.03.
        posNew[i] = posOld[i] + Horizontal(v) * kSpringStep;
        velArray[i] = Horizontal(v + (force * (1 / m) - v * (c / m)) * kSpringStep);
    }
    for (std::size_t i = 0; i < count; ++i) {
        engine::Transform* piece = skeletonPiecesArray[i].get();
        if (!piece) continue;
        const Vector3 at = piece->position();
        // Only x and z come from the springs; the height stays what the piece has now.
        piece->setPosition({posNew[i].x, at.y, posNew[i].z});
        posOld[i] = piece->position();
    }
    for (std::size_t i = 0; i < count; ++i) {
        engine::Transform* piece = skeletonPiecesArray[i].get();
        if (!piece) continue;
        // posOld already holds the moved positions here, so each piece turns to where its lower
        // neighbour now stands. The bottom one has none and faces straight down.
        const Vector3 below = i == 0 ? piece->position() + Vector3::down() : posOld[i - 1];
        piece->LookAt(below);
    }
    OnPiecesMoved();
}

}  // namespace Jov
