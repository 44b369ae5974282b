#pragma once

#include <cstddef>
#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace Jov {

// The swirl helpers of the tornado's particle clouds: positions on circles about a vertical axis, and the
// points of the funnel's skeleton that clouds and debris turn about.
class TornadoMath {
public:
    // How far `current` lies along from -> to: 0 at from, 1 at to, beyond either end outside [0, 1]. A segment
    // of no length gives 0.
    static float CalculateProgress(engine::Vector3 from, engine::Vector3 to, engine::Vector3 current);
    // The particle pushed out horizontally from the centre to at least wantedRadius; its height becomes 0.
    static engine::Vector3 CheckRadius(engine::Vector3 particlePos, engine::Vector3 centerPos, float wantedRadius);
    // The direction of (x, y) in degrees, in [0, 360).
    static float GetAngle(float x, float y);
    // The point at that radius about the centre, at the angle advanced by rotationSpeed degrees per second
    // over this frame; height 0.
    static engine::Vector3 GetParticlePos(engine::Vector3 centerPos, float angle, float radius, float rotationSpeed);
    // The velocity that goes with GetParticlePos, as the clouds were first tuned with; height 0.
    static engine::Vector3 GetParticleVel(float angle, float radius, float rotationSpeed);

    // Where the skeleton's pieces stand now, bottom first (a piece gone stands at the origin).
    static std::vector<engine::Vector3> PiecePositions(const std::vector<engine::Ref<engine::Transform>>& pieces);
    // The skeleton piece a point at that height turns about: the one nearest in height (the first on ties),
    // one lower when the point lies below it, within 0 .. pieces - 1. None (-1) without pieces.
    static int NearestPiece(const std::vector<engine::Vector3>& pieces, float height);
    // The point of the skeleton's axis at the point's height: on the segment from piece `index` to the next at
    // the point's progress, or the piece itself for the top piece.
    static engine::Vector3 AxisPoint(const std::vector<engine::Vector3>& pieces, int index, engine::Vector3 point);
};

}  // namespace Jov
