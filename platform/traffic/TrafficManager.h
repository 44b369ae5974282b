#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Template.h"
#include "engine/ui/UIEvent.h"
#include "platform/traffic/TrafficGrid.h"
#include "platform/traffic/TrafficHooks.h"
#include "platform/traffic/TrafficSignals.h"
#include "platform/traffic/TrafficWaypoint.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace platform::traffic {

class TrafficVehicle;

// The traffic: a pool of vehicles kept around the player on the road networks of the loaded scenes, and the
// intersections' lights. It lives on an object named "TrafficManager"; its vehicles live under the traffic
// holder object it makes, which goes when the manager's user destroys it.
//
// Each frame: the vehicles drive; while the player transform is unset the player-anchor hook runs and nothing
// more happens; otherwise the density is kept around the player, the tracked active-camera positions become the
// player's, and the lights and the grid move on.
class TrafficManager : public engine::Component {
public:
    TrafficHooks hooks;
    engine::Ref<engine::Transform> playerTransform;
    // The live vehicles of the pool, pooled or driving, by index.
    std::vector<engine::Ref<TrafficVehicle>> vehicles;
    engine::Ref<engine::GameObject> trafficHolder;
    // The positions the kit tracks for its active cameras (one unless a game adds more), and their grid cells.
    std::vector<engine::Vector3> activeCameraPositions{engine::Vector3{}};
    std::vector<TrafficCell> activeCameraCells;
    // A crash between two vehicle indices (-1: the player).
    engine::UIEvent<int, int> onCrash;

    // Reads the loaded road networks and fills the pool: vehicle i is a copy of template i modulo their count,
    // inactive under the traffic holder. Vehicles join the road from the next frame that has a player.
    void Initialize(engine::Transform* player, int vehicleCount, std::vector<engine::Ref<engine::Template>> vehiclePool,
                    float addDistance, float removeDistance, float greenTime, float yellowTime);
    bool IsInitialized() const { return initialised_; }
    // The number of vehicles to keep on the road (clamped to the pool), if the density filter lets it.
    void SetDensity(int count);
    int Density() const { return density_; }

    // A vehicle's position; index -1 is the player's (the player-position hook's).
    engine::Vector3 PositionOf(int index) const;
    const std::vector<TrafficWaypoint>& Waypoints() const { return waypoints_; }
    TrafficLightPhase PhaseOf(const TrafficWaypoint& waypoint) const;
    float AddDistance() const { return addDistance_; }
    float RemoveDistance() const { return removeDistance_; }

    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, hooks, playerTransform, activeCameraPositions);

    struct Test {
        // Takes vehicle `index` out of the pool (when it is there) and puts it `distance` metres along the chain of
        // waypoints, which it then follows before choosing at random again.
        static void MoveAlong(TrafficManager& manager, int index, const std::vector<int>& chain, float distance);
        static void ForcePhase(TrafficManager& manager, int intersection, int approach, TrafficLightPhase phase);
        static int ActiveCount(const TrafficManager& manager);
        // Both sides of a solid touch between the two colliders hear it, as in a physics step.
        static void RaiseCollision(engine::Collider& a, engine::Collider& b);

        // In place of the kit's own look-ups near a car, for checking them against another way of finding the
        // same: the gap to the car ahead, and whether a spawn point is clear of the cars driving. Empty: the
        // kit's own. What a test needs to answer them:
        using GapAhead = std::function<float(const TrafficVehicle&)>;
        using IsFree = std::function<bool(engine::Vector3)>;
        static void ReplaceLookups(TrafficManager& manager, GapAhead gapAhead, IsFree isFree);
        static const std::vector<TrafficVehicle*>& DrivingNow(const TrafficManager& manager);
        struct Lane {
            bool onRoad;
            int from;                   // the waypoint the car left
            const std::deque<int>* route;  // the ones ahead of it
            engine::Vector3 position;   // where the kit put it
        };
        static Lane LaneOf(const TrafficVehicle& vehicle);
    };

private:
    friend class TrafficVehicle;

    void ReadNetworks(float greenTime, float yellowTime);
    void MakePool(int vehicleCount, const std::vector<engine::Ref<engine::Template>>& pool);
    void DriveVehicles();
    void KeepDensity(engine::Vector3 player, engine::Vector3 forward);
    int FindSpawnWaypoint(engine::Vector3 player, engine::Vector3 forward);
    bool IsFree(engine::Vector3 point) const;
    void Spawn(TrafficVehicle& vehicle, int waypoint);
    void ReturnToPool(TrafficVehicle& vehicle);
    void UpdateGrid();
    std::vector<TrafficVehicle*> Driving() const;
    // The same into a list kept between frames, so a frame allocates nothing for it.
    void GatherDriving(std::vector<TrafficVehicle*>& into) const;
    // The cars of DrivingNow() by the waypoint they left, kept while they drive, so that a car finds the one
    // ahead among those on its own and its next segments instead of among all.
    void IndexSegments();
    void LeftWaypoint(TrafficVehicle& vehicle, int before);
    // What the search for the car ahead reads of a listed car, kept side by side for all of them so that a car
    // looking at its neighbours reads one small array and not each neighbour's own object. Taken when the cars
    // are listed and again after each car drove: nothing else moves a car while they drive.
    struct ListedLane {
        int from = -1;
        int front = -1;  // the route's first waypoint
        engine::Vector3 position;
        int index = -1;
        bool driving = false;  // on the road with a route ahead
    };
    void TakeLane(std::size_t slot);
    const ListedLane& LaneAt(int slot) const { return lanes_[static_cast<std::size_t>(slot)]; }
    // The cars (their places in DrivingNow()) that left `waypoint`, or none while the cars are not listed.
    const std::vector<int>* OnSegmentFrom(int waypoint) const;
    // How many cars OnSegmentFrom(waypoint) holds (0 while the cars are not listed).
    int CountOnSegmentFrom(int waypoint) const {
        return segmentsIndexed_ && waypoint >= 0 && waypoint < static_cast<int>(segmentCounts_.size())
                   ? segmentCounts_[static_cast<std::size_t>(waypoint)]
                   : 0;
    }
    // The cars of DrivingNow() by cell of the ground plane, for the clear-spawn test near a point.
    void IndexCells();
    // The vehicles out of the pool, gathered once a frame (and again after the density changed them).
    const std::vector<TrafficVehicle*>& DrivingNow() const { return driving_; }

    bool initialised_ = false;
    int density_ = 0;
    float addDistance_ = 0;
    float removeDistance_ = 0;
    std::vector<TrafficWaypoint> waypoints_;
    TrafficGrid grid_;
    TrafficSignals signals_;
    std::vector<TrafficVehicle*> driving_;
    std::vector<TrafficVehicle*> leaving_;  // the cars the density check reads while it pools far ones
    // Both indices hold only while DriveVehicles (the segments) or FindSpawnWaypoint (the cells) runs.
    std::vector<std::vector<int>> bySegment_;
    std::vector<ListedLane> lanes_;  // by place in DrivingNow() while the cars are listed
    // How many cars each list holds, beside the lists: most cars ask only whether a list holds another car, and
    // a count a waypoint is read from a small array where the lists' own sizes lie spread over a large one.
    std::vector<int> segmentCounts_;
    std::vector<int> filledSegments_;
    bool segmentsIndexed_ = false;
    std::unordered_map<std::int64_t, std::vector<const TrafficVehicle*>> byCell_;
    Test::GapAhead referenceGap_;
    Test::IsFree referenceFree_;
};

}  // namespace platform::traffic
