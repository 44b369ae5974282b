/*
 * Pushes loose bodies around a tornado's funnel, and scatters copies of a debris template.
 * TornadoData publishes itself as the current set of forces when it starts; Debris copies the
 * funnel's pieces in OnFrame and, on each physics step, turns its offset from the funnel's axis
 * into separate forces.
 */
#include "gameplay/Debris.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/World.h"
#include "engine/resources/BuiltIn.h"
#include "gameplay/Tornado.h"
#include "gameplay/TornadoMath.h"

namespace Jov {

using engine::Vector3;

engine::Ref<TornadoData> TornadoData::current;

ENGINE_COPYABLE_DEFINE(Debris, engine::Component, debrisRB, tornadoScript);

namespace {

// Terms whose direction comes from a length this short are left out rather than divided by it.
constexpr float kEpsilon = 1e-4f;

float HorizontalLength(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace

float Debris::CalculateCentrifulgalForce(float velocity, float, Vector3 centre, Vector3 position) {
    const float h = HorizontalLength(position - centre);
    return h > kEpsilon ? velocity * velocity / h : 0;
}

void Debris::OnStarted() {
    if (!debrisRB) debrisRB = gameObject().Get<engine::Rigidbody>();
    if (!tornadoScript)
        if (engine::GameObject* tagged = engine::World::FindTagged(Tornado::kTag)) tornadoScript = tagged->Get<Tornado>();
}

void Debris::OnFrame() {
    // Tried again each frame while the list is empty, since the tornado may build its pieces
    // later; once filled, the list is not refreshed.
    if (skeletonPiecesArray.empty() && tornadoScript) skeletonPiecesArray = tornadoScript->skeletonPiecesArray;
}

void Debris::OnPhysicsStep() {
    TornadoData* data = TornadoData::current.get();
    if (!debrisRB || !data || !tornadoScript || skeletonPiecesArray.empty()) return;
    const std::vector<Vector3> pieces = TornadoMath::PiecePositions(skeletonPiecesArray);
    const Vector3 p = debrisRB->position();
    const int i = TornadoMath::NearestPiece(pieces, p.y);
    if (i < 0) return;
    const Vector3 s = TornadoMath::AxisPoint(pieces, i, p);
    const Vector3 d = p - s;
    const float r = d.Magnitude();
    if (r >= kReach) return;

    const float f = data->forceCurve.Evaluate(r / kReach);
    const float lift = data->forceLiftCurve.Evaluate(p.y / kReach);
    const float spin = f * tornadoScript->tornadoSpinSpeed;
    const Vector3 outwards = r > kEpsilon ? d * (1 / r) : Vector3::zero();
    const float h = HorizontalLength(d);
    // With a spin of 10 at a horizontal distance of 5 the centrifugal term is 100 / 5 = 20, which
    // lift then scales.
    if (r > kEpsilon && h > kEpsilon) debrisRB->AddForce(outwards * (lift * CalculateCentrifulgalForce(spin, 0, s, p)));
    // The minus sign turns the outward direction into a pull towards the axis.
    if (r > kCoreRadius) debrisRB->AddForce(outwards * (-f * data->suctionForce));
    if (p.y < kLiftCeiling) {
        // Lift runs along the funnel towards the next piece; the last piece has no next one and
        // coinciding pieces give no direction, so both cases lift straight up.
        Vector3 axis = Vector3::up();
        if (static_cast<std::size_t>(i) + 1 < pieces.size()) {
            const Vector3 along = pieces[static_cast<std::size_t>(i) + 1] - pieces[static_cast<std::size_t>(i)];
            if (along.Magnitude() > kEpsilon) axis = along.Normalized();
        }
        debrisRB->AddForce(axis * (f * data->liftForce));
    }
    const float t = HorizontalLength(s - p);
    // A horizontal push at right angles to the radius: for a body 10 units along +x from the axis,
    // s - p is (-10, 0, 0) and the direction comes out as (0, 0, 1).
    if (t > kEpsilon) debrisRB->AddForce(Vector3{(s.z - p.z) / t, 0, -(s.x - p.x) / t} * (f * data->rotationForce));
}

// Scattered about the spawner (a spawner at the world's origin scatters them about the origin), so a field of
// debris stays where its scene put it.
void SpawnDebris::OnStarted() {
    if (!sphereDebris) return;
    const float height = sphereDebris->transform().position().y;
    for (int i = 0; i < kCount; ++i) {
        engine::GameObject* copy = engine::BuiltIn::Instantiate(sphereDebris.get(), &gameObject());
        if (!copy) return;
        copy->transform().setLocalPosition(
            {engine::Random::Float(-kSpread, kSpread), height, engine::Random::Float(-kSpread, kSpread)});
        copy->transform().setLocalRotation(engine::Quaternion::identity());
        copy->SetActive(true);
    }
}

}  // namespace Jov
