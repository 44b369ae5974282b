/*
 * Repositions cloud particles after the frame. Both clouds copy the particles out, carry each one
 * by the shift of its centre since the last stored position, put it on a circle at a slightly
 * advanced angle, and write them all back. The centres stored at the end are the baseline for the
 * next shift.
 */
#include "gameplay/TornadoDust.h"

#include <cmath>
#include <string>

#include "gameplay/TornadoMath.h"

namespace Jov {

using engine::Vector3;

void TornadoDust::OnAfterFrame() {
    auto* system = groundPSObj ? groundPSObj->Get<engine::ParticleSystem>() : nullptr;
    if (!system) return _warning.Warn(gameObject().name() + ": the tornado cloud has no particle system");
    // An empty skeleton has no top piece to follow, and the height is a divisor below.
    if (skeletonPiecesArray.empty() || tornadoHeight <= 0) return;
    const std::vector<Vector3> pieces = TornadoMath::PiecePositions(skeletonPiecesArray);
    // On the first run, or when the number of pieces changes, the baseline becomes the present
    // positions. The shift is then zero, and an index into one list is valid in the other.
    if (!_stored || lastSkeletonPiecesPosArray.size() != pieces.size()) {
        lastSkeletonPiecesPosArray = pieces;
        _stored = true;
    }
    transform().setPosition({pieces.back().x, 0, pieces.back().z});
    if (debugCylinder) debugCylinder->transform().setLocalScale({2 * radius, 1, 2 * radius});

    _particles.assign(system->GetParticles().begin(), system->GetParticles().end());
    for (engine::Particle& particle : _particles) {
        const float y = particle.position.y;
        if (y > tornadoHeight) {
            particle.remainingLifetime = -1;
            continue;
        }
        const int i = TornadoMath::NearestPiece(pieces, y);
        const Vector3 centre = TornadoMath::AxisPoint(pieces, i, particle.position);
        // The same segment is used in both lists, so the difference between the two points is the
        // sway alone.
        const Vector3 before = TornadoMath::AxisPoint(lastSkeletonPiecesPosArray, i, particle.position);
        const float shape = tornadoShape.Evaluate(y / tornadoHeight);
        // With shape 0.5 and topRadius 20 the funnel's circle is 10 wide in radius and the junk's
        // 22.
        const float r = shape * topRadius + (isJunk ? kJunkExtraRadius : 0);
        const Vector3 pushed = TornadoMath::CheckRadius(particle.position + (centre - before), centre, r);
        // Only the angle of the pushed point is used further; GetParticlePos sets the distance to
        // exactly r, so particles outside the circle are drawn in too.
        const float angle = TornadoMath::GetAngle(pushed.x - centre.x, pushed.z - centre.z);
        Vector3 placed = TornadoMath::GetParticlePos(centre, angle, r, rotationSpeed);
        // The helpers return height 0, so the particle's own height is put back.
        placed.y = y;
        particle.position = placed;
        if (!isJunk) particle.size = shape * 35 + 10;
    }
    system->SetParticles(_particles);
    lastSkeletonPiecesPosArray = pieces;
}

void TornadoDustTop::OnStarted() {
    _system = groundPSObj ? groundPSObj->Get<engine::ParticleSystem>() : nullptr;
    // A negative maximum cast to an unsigned size would ask for an enormous buffer, hence the
    // floor of 0.
    if (_system) _particles.reserve(static_cast<std::size_t>(std::max(0, _system->maxParticles)));
    oldCenterPos = transform().position();
}

void TornadoDustTop::OnAfterFrame() {
    if (!_system) return _warning.Warn(gameObject().name() + ": the tornado's cap has no particle system");
    _system->shapeRadius = bottomRadius;
    if (debugCylinder) debugCylinder->transform().setLocalScale({2 * bottomRadius, 1, 2 * bottomRadius});
    const Vector3 centre = transform().position();
    const float capTop = height + tornadoHeight;
    _particles.assign(_system->GetParticles().begin(), _system->GetParticles().end());
    for (engine::Particle& particle : _particles) {
        const float y = particle.position.y;
        if (y > capTop + kDeathMargin) {
            particle.remainingLifetime = -1;
            continue;
        }
        if (y > capTop) particle.color.a = kFadedAlpha;
        // The curve is read at the relative height within the cap: with tornadoHeight 100 and
        // height 40, y = 120 reads it at 0.5. A cap of no height reads it at 0 and avoids the
        // division.
        const float s = dustShape.Evaluate(height != 0 ? (y - tornadoHeight) / height : 0);
        const float r = bottomRadius + s * (topRadius - bottomRadius);
        const Vector3 pushed = TornadoMath::CheckRadius(particle.position + (centre - oldCenterPos), centre, r);
        const float angle = TornadoMath::GetAngle(pushed.x - centre.x, pushed.z - centre.z);
        // The spin fades as the shape value grows: full at 0, half at 0.5, none at 1. At 0.5 the
        // default radii 15 and 50 give a circle of 32.5.
        Vector3 placed = TornadoMath::GetParticlePos(centre, angle, r, (1 - s) * rotationSpeed);
        placed.y = y;
        particle.position = placed;
        particle.size = s * 150 + 45;
    }
    _system->SetParticles(_particles);
    oldCenterPos = centre;
}

}  // namespace Jov
