#pragma once

#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/IContactHandler.h"

namespace engine {
class GameObject;
}

namespace platform::traffic {

class TrafficManager;
class TrafficVehicleLights;

// A car of the traffic: a kinematic mover along the waypoints, driven by its manager each frame. It keeps its
// distance to the car ahead, waits at stop lines that are not green and stands still after a crash. Its body
// is kinematic, so it never pushes anything; what it touches is reported through the collision hook.
class TrafficVehicle : public engine::Component, public engine::IContactHandler {
public:
    static constexpr float kFollowGap = 8;       // metres between a car and the one ahead of it
    static constexpr float kCrashStand = 5;      // seconds a car stands after a crash
    static constexpr float kTurnBlinkAngle = 30;  // degrees of a turn ahead that set the blinker going

    int index = -1;
    engine::Ref<engine::GameObject> trailer;
    int ownLayer = 10;
    engine::LayerMask playerLayers;
    float topSpeed = 60;  // km/h

    TrafficManager* manager() const { return manager_.get(); }
    TrafficVehicleLights* lights() const { return lights_.get(); }
    // Following the road (false in the pool, and once something else moved it off its lane).
    bool onRoad() const { return onRoad_; }
    // Standing this frame: held by the car ahead, a stop line, a crash or the end of the road.
    bool standing() const { return standing_; }

    // The kit's own reaction to a touch: another traffic car on its own layer or a body on a player layer is a
    // crash; it stands for kCrashStand seconds, and the lower index of two crashed cars raises the manager's
    // crash event (the other car's reaction makes it stand too). With the player the event names index -1.
    void ReactToCollision(const engine::Contact& contact);
    void StandStill(float seconds);

    void OnContactEnter(const engine::Contact& contact) override;

    ENGINE_COPYABLE(engine::Component, index, trailer, ownLayer, playerLayers, topSpeed);

private:
    friend class TrafficManager;

    // One frame of driving. False once the road ended under it.
    bool Drive(float seconds);
    // Puts it at waypoint `from`, heading for `route` (extended at random beyond it).
    void PlaceAt(int from, std::deque<int> route);
    // Moves it `distance` metres along its route. Stops at route entry `holdAt` (-1: none). False at a dead end.
    bool Advance(float distance, int holdAt);
    void ExtendRoute();
    float GapAhead() const;
    int TurnAhead();
    int TurnAt(int from, int corner, int after) const;
    void FaceRoute();

    engine::Ref<TrafficManager> manager_;
    engine::Ref<TrafficVehicleLights> lights_;
    bool onRoad_ = false;
    bool standing_ = false;
    int from_ = -1;
    int listedAt_ = -1;  // the segment list of its manager it is in while the cars are listed by segment
    int listedSlot_ = -1;  // its place in that list's entries: its place among the cars driving
    std::deque<int> route_;  // the waypoints ahead; the front one is being driven to
    // The turn at the route's next corner, with the three waypoints it was taken from: it changes only when the
    // car passes a waypoint, so it is taken again only then.
    int turnFrom_ = -1, turnCorner_ = -1, turnAfter_ = -1, turn_ = 0;
    engine::Vector3 position_;  // where the kit left it
    // The rotation facing the way ahead, and the way it was made for.
    std::optional<engine::Quaternion> facing_;
    engine::Vector3 facedAhead_;
    double standUntil_ = -std::numeric_limits<double>::infinity();
};

}  // namespace platform::traffic
