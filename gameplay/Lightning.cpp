/*
 * A spawner counts frame time and creates bolt objects at random gaps and places. Each bolt works
 * once, when it starts: it fixes its two ends, builds the whole list of segments, creates one line
 * object for each segment, and schedules its own removal. The geometry comes from a static
 * function that draws nothing, so the segment list must be filled before the drawing step reads
 * it.
 */
#include "gameplay/Lightning.h"

#include "core/events/groups/GamePlay.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Cameras.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/resources/BuiltIn.h"

namespace Jov {

using engine::Random;
using engine::Vector3;

namespace {

// Compared with squared lengths, so a cross product shorter than about 0.001 counts as having no
// direction.
constexpr float kEpsilon = 1e-6f;

// A direction across the segment: across the line of sight where it can be, else any perpendicular (a segment
// pointing at the viewer has no such cross product, and dividing by its length would give no point at all).
Vector3 Across(Vector3 along, Vector3 view) {
    Vector3 n = Vector3::Cross(along, view);
    if (n.SqrMagnitude() > kEpsilon) return n.Normalized();
    // A vertical segment has no cross product with up either, so right is tried next. Only a
    // segment of almost no length falls through to the fixed direction at the end.
    n = Vector3::Cross(along, Vector3::up());
    if (n.SqrMagnitude() <= kEpsilon) n = Vector3::Cross(along, Vector3::right());
    return n.SqrMagnitude() > kEpsilon ? n.Normalized() : Vector3::right();
}

// Away from a straight continuation: a fork turns by 20 to 50 degrees either way.
float ForkAngle() {
    // Shifting by 20 away from zero leaves a gap around straight ahead: -10 becomes -30 and 10
    // becomes 30.
    const float a = Random::Float(-30, 30);
    return a < 0 ? a - 20 : a + 20;
}

}  // namespace

void AddLightning::OnFrame() {
    timer += static_cast<float>(engine::Time::frameDelta());
    if (!(timeUntilLightning < timer)) return;
    timer = 0;
    // The event goes out before the check for a bolt object, so listeners are called even when
    // none is set.
    Events::GamePlay::LightningBolts.Call();
    timeUntilLightning = Random::Float(kShortestGap, kLongestGap);
    if (!lightningObj) return;
    const Vector3 at = transform().position() +
                       Vector3{Random::Float(-kScatter, kScatter), kBoltHeight, Random::Float(-kScatter, kScatter)};
    if (engine::GameObject* bolt = engine::BuiltIn::Instantiate(lightningObj.get(), at, engine::Quaternion::identity(),
                                                                &gameObject()))
        bolt->SetActive(true);
}

std::vector<Lightning::Segment> Lightning::BuildBolt(Vector3 start, Vector3 end, Vector3 viewer, int generations,
                                                     float maximumOffset, float splitProbability) {
    std::vector<Segment> segments{Segment(start, end, false)};
    // One view direction, taken from the middle of the whole bolt, serves all segments in all
    // passes.
    const Vector3 view = viewer - (start + end) * 0.5f;
    float offset = maximumOffset;
    for (int pass = 0; pass < generations; ++pass) {
        std::vector<Segment> next;
        // A segment yields at most three: two halves and a fork. Four passes therefore give 16
        // segments on the main line and at most 81 in all.
        next.reserve(segments.size() * 3);
        for (const Segment& segment : segments) {
            const Vector3 mid = (segment.start + segment.end) * 0.5f;
            const Vector3 moved = mid + Across(mid - segment.start, view) * Random::Float(-offset, offset);
            next.emplace_back(segment.start, moved, segment.isBranch);
            next.emplace_back(moved, segment.end, segment.isBranch);
            if (Random::Unit() < splitProbability) {
                // The fork is the second half, turned about the x axis and shortened to 0.6 of its
                // length. It joins the list, so later passes bend and fork it too, and the pieces
                // keep the branch mark.
                const Vector3 turned = engine::Quaternion::Euler(ForkAngle(), 0, 0) * (segment.end - moved);
                next.emplace_back(moved, moved + turned * kBranchLength, true);
            }
        }
        segments = std::move(next);
        // The sideways shift shrinks along with the segments: 60, 30, 15, then 7.5 with the
        // default values.
        offset *= 0.5f;
    }
    return segments;
}

void Lightning::OnStarted() {
    startPos = transform().position();
    endPos = startPos - transform().up() * kLength;
    const engine::Camera* camera = engine::Cameras::Main();
    const Vector3 viewer = camera ? camera->transform().position() : Vector3::zero();
    lightningSegments = BuildBolt(startPos, endPos, viewer, generations, maximumOffset, splitProbability);
    DrawSegments();
    engine::World::Destroy(&gameObject(), kLifetime);
}

void Lightning::DrawSegments() {
    lineRenderers.clear();
    if (!lineRenderer) return;
    for (const Segment& segment : lightningSegments) {
        engine::GameObject* line = engine::BuiltIn::Instantiate(lineRenderer.get(), &gameObject());
        // A failed line object ends the drawing, while one without a line renderer is only
        // skipped.
        if (!line) return;
        line->SetActive(true);
        lineRenderers.emplace_back(line);
        auto* renderer = line->Get<engine::LineRenderer>();
        if (!renderer) continue;
        renderer->SetPositions({segment.start, segment.end});
        const float drawn = segment.isBranch ? smallWidth : width;
        renderer->setStartWidth(drawn);
        renderer->setEndWidth(drawn);
    }
}

}  // namespace Jov
