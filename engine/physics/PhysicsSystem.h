#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Contact.h"
#include "engine/Layers.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;
class Rigidbody;
class Runtime;
class Transform;
class WheelCollider;

// The physics of one runtime, hooked on the fixed step. Colliders and bodies join it while they take part.
//
// Static colliders keep their world box between steps while their transforms do not move (the transform's
// change stamp tells), and sit in a grid of columns on the ground plane, so a moving body meets only the
// colliders near it. Boxes too big for the grid are tried against every moving body.
class PhysicsSystem {
public:
    explicit PhysicsSystem(Runtime& runtime);
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    static PhysicsSystem& Current();

    // One physics step (the fixed-step hook runs it).
    void Step();

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(WheelCollider& wheel);
    void Unregister(WheelCollider& wheel);

    void Raycast(const engine::Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers, bool nearestOnly,
                 std::vector<RaycastHit>& hits);

    void RecordForce(Rigidbody& body, ForceKind kind, Vector3 vector, std::optional<Vector3> point, ForceMode mode);

    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = false;
    bool integration = true;
    // Tests every moving collider against every later one instead of against those sharing a cell of its grid:
    // the plain way, which tests keep as the reference the grid must agree with.
    bool everyMovingPair = false;

    const std::vector<Physics::Test::ForceRecord>& Forces() const { return forces_; }
    void ClearForces() { forces_.clear(); }
    std::vector<Physics::Test::Overlap> Overlaps() const;
    std::vector<Physics::Test::Touch> Contacts() const;
    std::int64_t StepCount() const { return steps_; }

private:
    struct Entry {
        Collider* collider = nullptr;  // none: a free slot
        const Transform* transform = nullptr;
        std::uint32_t id = 0;          // new for every registration, so a stale pair never matches
        Rigidbody* body = nullptr;
        std::uint64_t bodyGeneration = 0;
        std::uint64_t hierarchy = 0;  // the object tree's stamp when its body was looked up
        std::uint64_t stamp = 0;  // the transform's world stamp the boxes were made at
        Bounds local;
        Bounds world;
        Quaternion rotation;  // the pose the world box's extents were made at
        Vector3 scale;
        bool fresh = true;  // boxes never made yet
        bool sphere = false;
        Vector3 sphereCentre;
        float sphereRadius = 0;
        bool gridded = false;
        bool large = false;
        int cell[4] = {0, 0, 0, 0};  // x0, z0, x1, z1
        std::uint32_t mark = 0;
    };
    struct Found {
        std::int32_t a, b;
        std::uint32_t idA, idB;
        bool trigger;
        ContactPoint point;  // as a hears it
        Vector3 relativeVelocity;
    };
    struct Pair {
        Found found;
        std::int64_t step;
        std::size_t order;
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Found found;
    };

    // Lists whose members keep their own index, so leaving swaps the last member in at constant cost.
    template <class Member>
    static bool Join(std::vector<Member*>& list, Member& member);
    template <class Member>
    static bool Leave(std::vector<Member*>& list, Member& member);
    void MoveBodies(double dt);
    void Refresh(std::int32_t slot);
    void Grid(std::int32_t slot);
    void Ungrid(std::int32_t slot);
    void FindOverlaps();
    void GridMoving();
    // The positions in moving_ after `i` whose boxes may touch its box, in increasing order.
    std::span<const std::int32_t> MovingPartners(std::int32_t i);
    void TestPair(std::int32_t a, std::int32_t b);
    void Separate(Rigidbody& body, Vector3 delta, Vector3 normal);
    void ReportChanges();
    bool Live(std::int32_t slot, std::uint32_t id) const;
    void Deliver(const Event& event, bool sideA);
    std::vector<const Pair*> PairsInOrder() const;

    Runtime& runtime_;
    int hookId_ = 0;
    std::int64_t steps_ = 0;
    std::vector<Entry> entries_;
    std::vector<std::int32_t> freeSlots_;
    std::uint32_t nextId_ = 0;
    std::vector<Rigidbody*> bodies_;
    std::vector<WheelCollider*> wheels_;  // probed after the bodies moved, before overlaps
    std::uint64_t bodyGeneration_ = 1;

    std::unordered_map<std::int64_t, std::vector<std::int32_t>> cells_;
    std::vector<std::int32_t> large_;
    std::uint32_t mark_ = 0;

    std::vector<std::int32_t> moving_;
    std::vector<std::int32_t> candidates_;
    // The moving colliders of this step by cell (positions in moving_), those too large or not finite for the
    // grid, and the partners of one of them: rebuilt every step, since they all may move. Each cell's members
    // lie together in increasing position, so the later members of a cell a collider is in follow its own place
    // there; the cells are found through an open-addressed table stamped with the step that filled it, so
    // neither building nor emptying it allocates or walks more than this step's cells.
    struct MovingCell {
        std::int64_t key;
        std::int32_t id;  // into movingStart_
        std::uint32_t stamp;
    };
    struct MovingRect {
        int x0, z0, x1, z1;
        std::int32_t firstNode;  // its cells run from here over the rect, x outer; -1: in movingLarge_
        bool pushed;             // out of a static solid since the grid was made, so perhaps in other cells
    };
    // The members of a cell of this step's table, or none.
    std::span<const std::int32_t> MovingCellMembers(std::int64_t key) const;
    std::vector<MovingRect> movingRects_;
    std::vector<Bounds> movingBoxes_;           // the world boxes of moving_, at hand for the pair loop
    std::vector<std::int32_t> movingNodeCell_;  // a node's cell
    std::vector<std::int32_t> movingNodeAt_;    // where in movingMembers_ a node's collider is
    std::vector<std::int32_t> movingStart_;     // cell c's members: movingMembers_[start[c] .. start[c + 1])
    std::vector<std::int32_t> movingMembers_;
    std::vector<std::int32_t> movingFill_;  // where each cell's next member goes while they are laid out
    std::vector<MovingCell> movingTable_;
    std::uint32_t movingStamp_ = 0;
    std::vector<std::int32_t> movingLarge_;
    std::vector<std::uint32_t> movingMarks_;
    std::vector<std::int32_t> partners_;
    std::vector<Found> found_;
    std::unordered_map<std::uint64_t, Pair> pairs_;
    std::vector<Event> events_;
    std::vector<Physics::Test::ForceRecord> forces_;
};

}  // namespace engine
