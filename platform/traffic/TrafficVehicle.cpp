#include "platform/traffic/TrafficVehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficVehicleLights.h"

namespace platform::traffic {

namespace {
// How far ahead a car looks for the car in front and for stop lines, beyond this frame's travel.
constexpr float kLookAhead = TrafficVehicle::kFollowGap + 2;
// The car was moved by something else when it is farther than this from where the kit left it.
constexpr float kDisplacedSqr = 0.01f * 0.01f;
// Waypoints kept planned ahead: enough to look past short segments and to see the next turn.
constexpr std::size_t kPlanned = 3;
}  // namespace

void TrafficVehicle::StandStill(float seconds) {
    standUntil_ = std::max(standUntil_, engine::Time::gameTime() + seconds);
}

void TrafficVehicle::OnContactEnter(const engine::Contact& contact) {
    TrafficManager* owner = manager();
    if (owner && owner->hooks.collision)
        owner->hooks.collision(*this, contact);
    else
        ReactToCollision(contact);
}

void TrafficVehicle::ReactToCollision(const engine::Contact& contact) {
    const engine::GameObject* hit = contact.gameObject.get();
    if (!hit) return;
    const engine::GameObject* body = contact.rigidbody ? &contact.rigidbody->gameObject() : hit;
    if (body->layer() == ownLayer) {
        const TrafficVehicle* other = hit->FindAbove<TrafficVehicle>();
        if (!other || other == this) return;
        StandStill(kCrashStand);
        if (index < other->index && manager()) manager()->onCrash.Invoke(index, other->index);
        return;
    }
    if (playerLayers.Contains(hit->layer()) || playerLayers.Contains(body->layer())) {
        StandStill(kCrashStand);
        if (manager()) manager()->onCrash.Invoke(index, -1);
    }
}

void TrafficVehicle::PlaceAt(int from, std::deque<int> route) {
    const auto& waypoints = manager()->Waypoints();
    from_ = from;
    route_ = std::move(route);
    turnFrom_ = -1;
    ExtendRoute();
    position_ = waypoints[static_cast<std::size_t>(from)].position;
    onRoad_ = true;
    standing_ = false;
    standUntil_ = -std::numeric_limits<double>::infinity();
    FaceRoute();
}

void TrafficVehicle::ExtendRoute() {
    const auto& waypoints = manager()->Waypoints();
    while (route_.size() < kPlanned) {
        const int last = route_.empty() ? from_ : route_.back();
        const auto& next = waypoints[static_cast<std::size_t>(last)].next;
        if (next.empty()) return;
        route_.push_back(next[static_cast<std::size_t>(engine::Random::Int(0, static_cast<int>(next.size())))]);
    }
}

void TrafficVehicle::FaceRoute() {
    const auto& waypoints = manager()->Waypoints();
    engine::Transform& own = transform();
    if (!route_.empty()) {
        const engine::Vector3 ahead = waypoints[static_cast<std::size_t>(route_.front())].position - position_;
        if (ahead.SqrMagnitude() > 1e-6f) {
            // A car standing still looks the same way as the frame before: the rotation is not made again.
            if (!facing_ || ahead.x != facedAhead_.x || ahead.y != facedAhead_.y || ahead.z != facedAhead_.z ||
                std::signbit(ahead.x) != std::signbit(facedAhead_.x) || std::signbit(ahead.y) != std::signbit(facedAhead_.y) ||
                std::signbit(ahead.z) != std::signbit(facedAhead_.z)) {
                facing_ = engine::Quaternion::LookRotation(ahead);
                facedAhead_ = ahead;
            }
            own.SetPositionAndRotation(position_, *facing_);
            return;
        }
    }
    // Nowhere to look: it keeps the rotation it has.
    own.SetPositionAndRotation(position_, own.rotation());
}

bool TrafficVehicle::Drive(float seconds) {
    if ((transform().position() - position_).SqrMagnitude() > kDisplacedSqr) {
        // Moved off its lane (out of the way of a race start, or out of the road after a crash): it stays where
        // it was put until the pool takes it back.
        onRoad_ = false;
        standing_ = true;
        return true;
    }
    const auto& waypoints = manager()->Waypoints();
    const float limit = waypoints[static_cast<std::size_t>(from_)].speedLimit;
    const float kmh = limit > 0 ? std::min(topSpeed, limit) : topSpeed;
    float travel = engine::Time::gameTime() < standUntil_ ? 0 : std::max(0.0f, kmh / 3.6f * seconds);
    travel = std::min(travel, std::max(0.0f, GapAhead() - kFollowGap));

    // The first stop line within reach that is not green holds the car on it.
    int holdAt = -1;
    float along = 0;
    engine::Vector3 previous = position_;
    for (std::size_t k = 0; k < route_.size(); ++k) {
        const TrafficWaypoint& point = waypoints[static_cast<std::size_t>(route_[k])];
        along += engine::Vector3::Distance(previous, point.position);
        if (along > travel) break;
        if (point.stopLine && manager()->PhaseOf(point) != TrafficLightPhase::Green) {
            holdAt = static_cast<int>(k);
            travel = along;
            break;
        }
        previous = point.position;
    }
    standing_ = travel <= 0;
    const int turn = TurnAhead();
    const bool stillOnRoad = Advance(travel, holdAt);
    if (TrafficVehicleLights* carLights = lights()) carLights->Step(seconds, standing_, turn);
    return stillOnRoad;
}

bool TrafficVehicle::Advance(float distance, int holdAt) {
    const auto& waypoints = manager()->Waypoints();
    while (!route_.empty()) {
        const engine::Vector3 target = waypoints[static_cast<std::size_t>(route_.front())].position;
        const float toTarget = engine::Vector3::Distance(position_, target);
        if (distance < toTarget || holdAt == 0) {
            position_ = engine::Vector3::MoveTowards(position_, target, distance);
            FaceRoute();
            return true;
        }
        distance -= toTarget;
        position_ = target;
        const int before = from_;
        from_ = route_.front();
        route_.pop_front();
        if (TrafficManager* owner = manager()) owner->LeftWaypoint(*this, before);
        --holdAt;
        ExtendRoute();
    }
    FaceRoute();
    return false;
}

float TrafficVehicle::GapAhead() const {
    const TrafficManager& owner = *manager();
    if (owner.referenceGap_) return owner.referenceGap_(*this);
    const auto& waypoints = owner.Waypoints();
    if (route_.empty()) return std::numeric_limits<float>::infinity();
    // Most cars have no other on their segment or those ahead: nothing to measure then. Alone on the list it
    // is on, a car is that list's one member.
    const auto others = [&](int waypoint) { return owner.CountOnSegmentFrom(waypoint) > (waypoint == listedAt_ ? 1 : 0); };
    if (!others(from_) && std::none_of(route_.begin(), route_.end(), others)) return std::numeric_limits<float>::infinity();
    const float toTarget = engine::Vector3::Distance(position_, waypoints[static_cast<std::size_t>(route_.front())].position);
    float gap = std::numeric_limits<float>::infinity();
    // Only a car that left this car's waypoint or one of those on its route can be ahead of it. The gap is the
    // least over them, so the order they are read in (and reading one twice) changes nothing.
    const auto consider = [&](int slot) {
        if (slot == listedSlot_) return;
        const TrafficManager::ListedLane& other = owner.LaneAt(slot);
        if (!other.driving) return;
        // On the same segment, ahead of this one (the lower index counts as ahead of a car in the same place).
        if (other.from == from_ && other.front == route_.front()) {
            const float otherToTarget = engine::Vector3::Distance(
                other.position, waypoints[static_cast<std::size_t>(route_.front())].position);
            if (otherToTarget < toTarget || (otherToTarget == toTarget && other.index < index))
                gap = std::min(gap, toTarget - otherToTarget);
            return;
        }
        // On a segment of this car's route further ahead.
        float along = toTarget;
        for (std::size_t k = 0; k < route_.size() && along <= kLookAhead; ++k) {
            const bool sameWay = k + 1 >= route_.size() || other.front == route_[k + 1];
            if (other.from == route_[k] && sameWay) {
                gap = std::min(gap, along + engine::Vector3::Distance(
                                                 waypoints[static_cast<std::size_t>(route_[k])].position,
                                                 other.position));
                break;
            }
            if (k + 1 < route_.size())
                along += engine::Vector3::Distance(waypoints[static_cast<std::size_t>(route_[k])].position,
                                                   waypoints[static_cast<std::size_t>(route_[k + 1])].position);
        }
    };
    const auto considerFrom = [&](int waypoint) {
        if (const auto* cars = owner.OnSegmentFrom(waypoint))
            for (const int slot : *cars) consider(slot);
    };
    considerFrom(from_);
    for (const int waypoint : route_) considerFrom(waypoint);
    return gap;
}

int TrafficVehicle::TurnAhead() {
    if (route_.size() < 2) return 0;
    if (from_ == turnFrom_ && route_[0] == turnCorner_ && route_[1] == turnAfter_) return turn_;
    turnFrom_ = from_, turnCorner_ = route_[0], turnAfter_ = route_[1];
    turn_ = TurnAt(from_, route_[0], route_[1]);
    return turn_;
}

int TrafficVehicle::TurnAt(int from, int corner, int after) const {
    const auto& waypoints = manager()->Waypoints();
    const auto flat = [](engine::Vector3 v) { return engine::Vector3{v.x, 0, v.z}; };
    const engine::Vector3 at = waypoints[static_cast<std::size_t>(corner)].position;
    const engine::Vector3 in = flat(at - waypoints[static_cast<std::size_t>(from)].position);
    const engine::Vector3 out = flat(waypoints[static_cast<std::size_t>(after)].position - at);
    const float angle = engine::Vector3::SignedAngle(in, out, engine::Vector3::up());
    if (std::abs(angle) <= kTurnBlinkAngle) return 0;
    return angle > 0 ? 1 : -1;
}

}  // namespace platform::traffic
