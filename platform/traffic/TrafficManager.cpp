/*
 * Runs the traffic around the player with a fixed pool of vehicles. Initialize merges the world's
 * networks into one waypoint list, builds the grid and signals from it, and makes the pool of
 * inactive copies. Each frame then drives the active vehicles, takes back those too far away,
 * moves the number driving towards the wanted density, and advances the signals. An active game
 * object is what marks a vehicle as out of the pool. The segment index and the cell index are
 * frame-local: both name vehicles from driving_ and go stale once that list changes.
 */
#include "platform/traffic/TrafficManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/BuiltIn.h"
#include "platform/traffic/TrafficNetwork.h"
#include "platform/traffic/TrafficVehicle.h"
#include "platform/traffic/TrafficVehicleLights.h"

namespace platform::traffic {

namespace {
// The box a vehicle template without a collider of its own gets: a car's size.
constexpr engine::Vector3 kCarBox{2, 1.5f, 4.5f};
}  // namespace

// The order matters: the grid stores indices into waypoints_, and the density starts at the number
// of vehicles really made, which can be below vehicleCount. OnFrame does nothing until the last
// line has run.
void TrafficManager::Initialize(engine::Transform* player, int vehicleCount,
                                std::vector<engine::Ref<engine::Template>> vehiclePool, float addDistance,
                                float removeDistance, float greenTime, float yellowTime) {
    playerTransform = player;
    addDistance_ = addDistance;
    removeDistance_ = removeDistance;
    ReadNetworks(greenTime, yellowTime);
    grid_.Build(waypoints_);
    MakePool(vehicleCount, vehiclePool);
    density_ = static_cast<int>(vehicles.size());
    initialised_ = true;
}

// Joins all networks into one list by shifting their local numbers. If the first network has 10
// waypoints, link 3 of the second becomes 13; intersections shift the same way by their own base.
void TrafficManager::ReadNetworks(float greenTime, float yellowTime) {
    waypoints_.clear();
    std::vector<TrafficIntersection> intersections;
    for (const TrafficNetwork* network : engine::World::FindAll<TrafficNetwork>()) {
        const int count = static_cast<int>(network->waypoints.size());
        const int waypointBase = static_cast<int>(waypoints_.size());
        const int intersectionBase = static_cast<int>(intersections.size());
        const int intersectionCount = static_cast<int>(network->intersections.size());
        // Taken by value, so the shifting never touches the network component and a second
        // Initialize starts from the original numbers.
        for (TrafficWaypoint waypoint : network->waypoints) {
            // Links and intersections out of the network's own range lead nowhere.
            std::erase_if(waypoint.next, [&](int n) { return n < 0 || n >= count; });
            for (int& n : waypoint.next) n += waypointBase;
            // -1 stands for no intersection; the range is checked before the shift, as a bad local
            // number could otherwise land on another network's intersection.
            waypoint.intersection = waypoint.intersection >= 0 && waypoint.intersection < intersectionCount
                                        ? waypoint.intersection + intersectionBase
                                        : -1;
            waypoints_.push_back(std::move(waypoint));
        }
        intersections.insert(intersections.end(), network->intersections.begin(), network->intersections.end());
    }
    signals_.Reset(std::move(intersections), greenTime, yellowTime);
}

// Drops the previous pool with its holder and builds a new one, so vehicle pointers and indices
// from an earlier Initialize no longer apply.
void TrafficManager::MakePool(int vehicleCount, const std::vector<engine::Ref<engine::Template>>& pool) {
    if (trafficHolder) engine::World::Destroy(trafficHolder.get());
    vehicles.clear();
    // The holder stays inactive while the copies are made, so no vehicle goes live before it is pooled.
    engine::GameObject* holder = engine::GameObject::Create("TrafficHolder");
    holder->SetActive(false);
    trafficHolder = holder;
    if (!pool.empty()) {
        for (int i = 0; i < vehicleCount; ++i) {
            // Templates are used in turn: with 2 templates and 5 vehicles the picks are 0, 1, 0,
            // 1, 0.
            engine::GameObject* copy = engine::BuiltIn::Instantiate(pool[static_cast<std::size_t>(i) % pool.size()], holder);
            if (!copy) continue;
            // Each copy is switched off itself, so activating the holder at the end wakes none of
            // them.
            copy->SetActive(false);
            auto* vehicle = copy->Require<TrafficVehicle>();
            // Taken from the list's size and not from i, so the index still matches the vehicle's
            // place after a failed copy was skipped.
            vehicle->index = static_cast<int>(vehicles.size());
            vehicle->manager_ = this;
            vehicle->lights_ = copy->FindBelow<TrafficVehicleLights>(true);
            auto* body = copy->Require<engine::Rigidbody>();
            body->kinematic = true;
            body->useGravity = false;
            copy->setLayer(vehicle->ownLayer);
            if (!copy->FindBelow<engine::Collider>(true)) copy->Add<engine::BoxCollider>()->size = kCarBox;
            vehicles.emplace_back(vehicle);
        }
    }
    holder->SetActive(true);
}

// Only sets the target; KeepDensity approaches it by one vehicle a frame. With a pool of 20,
// asking for 50 gives 20 and asking for -3 gives 0.
void TrafficManager::SetDensity(int count) {
    if (hooks.densityFilter && !hooks.densityFilter(count)) return;
    density_ = std::clamp(count, 0, static_cast<int>(vehicles.size()));
}

// Index -1 is the player. An unknown index, an empty vehicle slot or an unset player gives the
// zero vector, which a caller cannot tell from a real position at the origin.
engine::Vector3 TrafficManager::PositionOf(int index) const {
    if (index == -1) {
        if (hooks.playerPosition) return hooks.playerPosition(*this);
        return playerTransform ? playerTransform->position() : engine::Vector3{};
    }
    if (index < 0 || index >= static_cast<int>(vehicles.size()) || !vehicles[static_cast<std::size_t>(index)])
        return {};
    return vehicles[static_cast<std::size_t>(index)]->transform().position();
}

TrafficLightPhase TrafficManager::PhaseOf(const TrafficWaypoint& waypoint) const {
    return signals_.PhaseOf(waypoint.intersection, waypoint.approach);
}

std::vector<TrafficVehicle*> TrafficManager::Driving() const {
    std::vector<TrafficVehicle*> driving;
    GatherDriving(driving);
    return driving;
}

// Fills a list the caller keeps, so its capacity is reused from frame to frame; Driving makes a
// new one instead.
void TrafficManager::GatherDriving(std::vector<TrafficVehicle*>& into) const {
    into.clear();
    for (const auto& vehicle : vehicles)
        if (vehicle && vehicle->gameObject().activeSelf()) into.push_back(vehicle.get());
}

void TrafficManager::OnFrame() {
    if (!initialised_) return;
    DriveVehicles();
    // Vehicles have already moved by now, but without a player there is no density, signal or grid
    // work. A transform set by the hook takes effect from the next frame.
    if (!playerTransform) {
        if (hooks.playerAnchor) hooks.playerAnchor(*this);
        return;
    }
    KeepDensity(playerTransform->position(), playerTransform->forward());
    // Has to come before UpdateGrid, which turns these positions into cells.
    for (engine::Vector3& position : activeCameraPositions) position = playerTransform->position();
    signals_.Advance(engine::Time::frameDelta());
    UpdateGrid();
}

// Moves each driving vehicle once. The segment index is valid only inside this function, and
// LeftWaypoint keeps it in step when a vehicle passes a waypoint during the loop.
void TrafficManager::DriveVehicles() {
    const auto seconds = static_cast<float>(engine::Time::frameDelta());
    GatherDriving(driving_);
    IndexSegments();
    for (std::size_t slot = 0; slot < driving_.size(); ++slot) {
        TrafficVehicle* vehicle = driving_[slot];
        if (!vehicle->onRoad()) continue;
        // ReturnToPool clears onRoad_ before the lane is taken again, so the entry of a vehicle
        // that has just left reads as not driving even though its slot may still be listed on a
        // segment.
        if (!vehicle->Drive(seconds)) ReturnToPool(*vehicle);
        TakeLane(slot);
    }
    // KeepDensity may change driving_ next, and the slots in the lists would then point at the
    // wrong vehicles.
    segmentsIndexed_ = false;
}

void TrafficManager::IndexSegments() {
    // Only the lists filled last frame are emptied, so a frame costs the cars and not the road's waypoints.
    bySegment_.resize(waypoints_.size());
    segmentCounts_.resize(waypoints_.size());
    // A later Initialize can shrink the network, so a number remembered from last frame may lie
    // beyond the lists.
    for (const int waypoint : filledSegments_)
        if (waypoint < static_cast<int>(bySegment_.size())) {
            bySegment_[static_cast<std::size_t>(waypoint)].clear();
            segmentCounts_[static_cast<std::size_t>(waypoint)] = 0;
        }
    filledSegments_.clear();
    lanes_.resize(driving_.size());
    for (std::size_t slot = 0; slot < driving_.size(); ++slot) {
        TrafficVehicle* vehicle = driving_[slot];
        vehicle->listedAt_ = -1;
        vehicle->listedSlot_ = static_cast<int>(slot);
        TakeLane(slot);
        if (vehicle->from_ >= 0 && vehicle->from_ < static_cast<int>(bySegment_.size())) {
            bySegment_[static_cast<std::size_t>(vehicle->from_)].push_back(static_cast<int>(slot));
            ++segmentCounts_[static_cast<std::size_t>(vehicle->from_)];
            // Two cars on one segment enter it twice, which only means that it is emptied twice
            // next frame.
            filledSegments_.push_back(vehicle->from_);
            vehicle->listedAt_ = vehicle->from_;
        }
    }
    segmentsIndexed_ = true;
}

// Copies what is needed about one vehicle into the flat array, under the same slot as in driving_.
// The copy does not follow the vehicle, so it has to be taken again after each move. An empty
// route gives front -1 and counts as not driving.
void TrafficManager::TakeLane(std::size_t slot) {
    const TrafficVehicle& vehicle = *driving_[slot];
    ListedLane& lane = lanes_[slot];
    lane.from = vehicle.from_;
    lane.front = vehicle.route_.empty() ? -1 : vehicle.route_.front();
    lane.position = vehicle.position_;
    lane.index = vehicle.index;
    lane.driving = vehicle.onRoad_ && !vehicle.route_.empty();
}

// Moves a vehicle's slot from the list of the waypoint it left to that of its new from_, so from_
// must already be updated when this is called. Outside DriveVehicles it does nothing.
void TrafficManager::LeftWaypoint(TrafficVehicle& vehicle, int before) {
    if (!segmentsIndexed_) return;
    const auto slot = [this](int waypoint) -> std::vector<int>* {
        return waypoint >= 0 && waypoint < static_cast<int>(bySegment_.size())
                   ? &bySegment_[static_cast<std::size_t>(waypoint)]
                   : nullptr;
    };
    // std::erase returns how many entries it removed, so the count stays right even if the vehicle
    // was not listed there.
    if (auto* cars = slot(before))
        segmentCounts_[static_cast<std::size_t>(before)] -= static_cast<int>(std::erase(*cars, vehicle.listedSlot_));
    // Stays -1 when the new from_ is out of range, which marks the vehicle as listed nowhere.
    vehicle.listedAt_ = -1;
    if (auto* cars = slot(vehicle.from_)) {
        cars->push_back(vehicle.listedSlot_);
        ++segmentCounts_[static_cast<std::size_t>(vehicle.from_)];
        filledSegments_.push_back(vehicle.from_);
        vehicle.listedAt_ = vehicle.from_;
    }
}

// The numbers are slots in driving_, not vehicle indices. Null means there is no index to ask,
// which differs from an empty list, meaning no car on the segment.
const std::vector<int>* TrafficManager::OnSegmentFrom(int waypoint) const {
    if (!segmentsIndexed_ || waypoint < 0 || waypoint >= static_cast<int>(bySegment_.size())) return nullptr;
    return &bySegment_[static_cast<std::size_t>(waypoint)];
}

namespace {
// Cells as wide as the clear distance of a spawn point: every car nearer than that lies in the point's cell or
// one of the eight around it.
constexpr float kFreeCell = TrafficVehicle::kFollowGap;

// Without the uint32 step a negative z would flip the upper half that holds x, and different cells
// could share a key.
std::int64_t FreeCellKey(int x, int z) {
    return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::int64_t>(static_cast<std::uint32_t>(z));
}

int FreeCellOf(float coordinate) { return static_cast<int>(std::floor(coordinate / kFreeCell)); }
}  // namespace

// Reads driving_, so that list must be current; a car pooled since it was gathered would still
// block spawn points.
void TrafficManager::IndexCells() {
    byCell_.clear();
    for (const TrafficVehicle* vehicle : driving_) {
        const engine::Vector3 at = vehicle->transform().position();
        byCell_[FreeCellKey(FreeCellOf(at.x), FreeCellOf(at.z))].push_back(vehicle);
    }
}

// Takes back every vehicle beyond the remove distance, then makes at most one more change: one
// removal when over the density, or one spawn when under it. Distances are compared squared, which
// saves the roots.
void TrafficManager::KeepDensity(engine::Vector3 player, engine::Vector3 forward) {
    const float removeSqr = removeDistance_ * removeDistance_;
    // Gathered afresh because DriveVehicles may have pooled vehicles that driving_ still lists.
    GatherDriving(leaving_);
    bool pooled = false;
    for (TrafficVehicle* vehicle : leaving_)
        if ((vehicle->transform().position() - player).SqrMagnitude() > removeSqr) {
            ReturnToPool(*vehicle);
            pooled = true;
        }
    // With none taken back nothing changed which cars drive.
    if (pooled)
        GatherDriving(driving_);
    else
        std::swap(driving_, leaving_);
    const std::vector<TrafficVehicle*>& driving = driving_;
    // The density is never negative, so the list has at least one entry here and max_element
    // cannot return its end.
    if (static_cast<int>(driving.size()) > density_) {
        // One a frame, the farthest first, so lowering the density thins the traffic out of sight first.
        const auto farthest = std::max_element(driving.begin(), driving.end(), [&](auto* a, auto* b) {
            return (a->transform().position() - player).SqrMagnitude() < (b->transform().position() - player).SqrMagnitude();
        });
        ReturnToPool(**farthest);
        return;
    }
    if (static_cast<int>(driving.size()) == density_) return;
    const int waypoint = FindSpawnWaypoint(player, forward);
    // No point fits at the moment; the search simply runs again next frame.
    if (waypoint < 0) return;
    for (const auto& vehicle : vehicles)
        if (vehicle && !vehicle->gameObject().activeSelf()) {
            Spawn(*vehicle, waypoint);
            return;
        }
}

// Finds the nearest waypoint that lies between the add and remove distances, ahead of the player,
// with somewhere to drive on to and no car close by. Returns -1 when there is none.
int TrafficManager::FindSpawnWaypoint(engine::Vector3 player, engine::Vector3 forward) {
    const TrafficCell centre = TrafficGrid::CellOf(player);
    const float addSqr = addDistance_ * addDistance_;
    const float removeSqr = removeDistance_ * removeDistance_;
    int best = -1;
    float bestSqr = std::numeric_limits<float>::infinity();
    // IsFree below looks only at this index, so it must be rebuilt from the current driving_
    // first.
    IndexCells();
    // An upper bound only; the distance test in the loop ends it sooner. A remove distance of 300
    // gives 5, but ring 5 starts at 400 and is never searched.
    const int rings = static_cast<int>(removeDistance_ / TrafficGrid::kCellSize) + 2;
    for (int ring = 0; ring <= rings; ++ring) {
        // No point of this ring or beyond lies nearer than this.
        const float nearest = ring <= 1 ? 0 : static_cast<float>(ring - 1) * TrafficGrid::kCellSize;
        // A hit in one ring does not end the search, as the next may hold a nearer one. With the
        // best at 150, ring 2 (from 100) is still read, while ring 3 (from 200) stops the loop.
        if (nearest > removeDistance_ || nearest * nearest > bestSqr) break;
        grid_.ForEachInRing(centre, ring, [&](int index) {
            const TrafficWaypoint& waypoint = waypoints_[static_cast<std::size_t>(index)];
            const engine::Vector3 offset = waypoint.position - player;
            const float distanceSqr = offset.SqrMagnitude();
            // The cheap distance tests come first and the look at nearby cars last. On equal
            // distance the waypoint found first stays.
            if (distanceSqr < addSqr || distanceSqr > removeSqr || distanceSqr >= bestSqr) return;
            // A dot product of zero or less means beside or behind the player; a waypoint without
            // links would leave the car nowhere to go.
            if (engine::Vector3::Dot(offset, forward) <= 0 || waypoint.next.empty()) return;
            if (!IsFree(waypoint.position)) return;
            best = index;
            bestSqr = distanceSqr;
        });
    }
    return best;
}

// A car exactly at the follow gap does not block the point. Cells use x and z only, but the
// distance includes height, so a car on a bridge well above does not block it either.
bool TrafficManager::IsFree(engine::Vector3 point) const {
    if (referenceFree_) return referenceFree_(point);
    const float gapSqr = TrafficVehicle::kFollowGap * TrafficVehicle::kFollowGap;
    const int cx = FreeCellOf(point.x), cz = FreeCellOf(point.z);
    for (int x = cx - 1; x <= cx + 1; ++x)
        for (int z = cz - 1; z <= cz + 1; ++z) {
            const auto cell = byCell_.find(FreeCellKey(x, z));
            if (cell == byCell_.end()) continue;
            for (const TrafficVehicle* vehicle : cell->second)
                if ((vehicle->transform().position() - point).SqrMagnitude() < gapSqr) return false;
        }
    return true;
}

// Placed before it is activated, so it never shows at its old spot; the hook comes last and sees a
// vehicle that is placed and active.
void TrafficManager::Spawn(TrafficVehicle& vehicle, int waypoint) {
    vehicle.PlaceAt(waypoint, {});
    vehicle.gameObject().SetActive(true);
    if (hooks.vehicleInitialised) hooks.vehicleInitialised(vehicle);
}

// Leaves driving_ and the indices as they are, so the caller has to gather again before relying on
// them.
void TrafficManager::ReturnToPool(TrafficVehicle& vehicle) {
    vehicle.onRoad_ = false;
    vehicle.gameObject().SetActive(false);
}

void TrafficManager::UpdateGrid() {
    activeCameraCells.resize(activeCameraPositions.size());
    for (std::size_t i = 0; i < activeCameraPositions.size(); ++i)
        activeCameraCells[i] = hooks.activeCameraCell ? hooks.activeCameraCell(*this, static_cast<int>(i))
                                                      : TrafficGrid::CellOf(activeCameraPositions[i]);
}

// Puts a vehicle on the first waypoint of the chain with the rest as its route, then advances it:
// {4, 7, 9} starts at 4 and heads for 7, then 9. A pooled vehicle is activated only afterwards and
// gets the same hook as in Spawn; one already driving does not.
void TrafficManager::Test::MoveAlong(TrafficManager& manager, int index, const std::vector<int>& chain, float distance) {
    if (chain.empty() || index < 0 || index >= static_cast<int>(manager.vehicles.size())) return;
    TrafficVehicle* vehicle = manager.vehicles[static_cast<std::size_t>(index)].get();
    if (!vehicle) return;
    const bool pooled = !vehicle->gameObject().activeSelf();
    vehicle->PlaceAt(chain.front(), std::deque<int>(chain.begin() + 1, chain.end()));
    vehicle->Advance(distance, -1);
    if (pooled) {
        vehicle->gameObject().SetActive(true);
        if (manager.hooks.vehicleInitialised) manager.hooks.vehicleInitialised(*vehicle);
    }
}

void TrafficManager::Test::ForcePhase(TrafficManager& manager, int intersection, int approach, TrafficLightPhase phase) {
    manager.signals_.Force(intersection, approach, phase);
}

int TrafficManager::Test::ActiveCount(const TrafficManager& manager) {
    return static_cast<int>(manager.Driving().size());
}

// Delivers a made-up contact to both sides, each seeing the other as the collider it touched. With
// centres at x = 0 and x = 4 the point is at 2, and the direction is -1 along x for the first and
// +1 for the second. A side with no vehicle hears nothing.
void TrafficManager::Test::RaiseCollision(engine::Collider& a, engine::Collider& b) {
    const auto hear = [](engine::Collider& self, engine::Collider& other) {
        engine::Contact contact;
        contact.collider = &other;
        contact.gameObject = &other.gameObject();
        contact.rigidbody = other.body();
        contact.thisCollider = &self;
        contact.contacts.push_back({(self.bounds().center + other.bounds().center) * 0.5f,
                                    (self.bounds().center - other.bounds().center).Normalized()});
        if (auto* vehicle = self.gameObject().FindAbove<TrafficVehicle>()) vehicle->OnContactEnter(contact);
    };
    hear(a, b);
    hear(b, a);
}

}  // namespace platform::traffic

namespace platform::traffic {

// An empty isFree brings back the manager's own search over the cells.
void TrafficManager::Test::ReplaceLookups(TrafficManager& manager, GapAhead gapAhead, IsFree isFree) {
    manager.referenceGap_ = std::move(gapAhead);
    manager.referenceFree_ = std::move(isFree);
}

const std::vector<TrafficVehicle*>& TrafficManager::Test::DrivingNow(const TrafficManager& manager) {
    return manager.DrivingNow();
}

// Reads the vehicle itself and not the copy in lanes_. The route is passed by address, so it
// follows later changes and is valid only as long as the vehicle.
TrafficManager::Test::Lane TrafficManager::Test::LaneOf(const TrafficVehicle& vehicle) {
    return {vehicle.onRoad_, vehicle.from_, &vehicle.route_, vehicle.position_};
}

}  // namespace platform::traffic
