/*
 * Runs the physics step of one run: bodies move, touching pairs are found, dynamic bodies are
 * pushed out of static solids, and handlers hear which pairs began, lasted or ended. Colliders sit
 * in entries_ by slot, with an id that tells a reused slot from its earlier holder. Refresh brings
 * a slot's cached world box up to date before a step or a ray uses it. Static colliders stay in a
 * lasting column grid, while those with a body are gridded anew each step. ReportChanges compares
 * the pairs in found_ with those kept in pairs_.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/IContactHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
namespace {

// Columns of the broad-phase grid, in metres on x and z; height is ignored, so tall volumes cost no more.
constexpr float kCellSize = 16;
// A box over more columns than this is tried against every moving body instead.
constexpr int kMaxCells = 256;

// Far-off coordinates share the outermost columns rather than overflow the column number. Within them the
// floor is taken by truncating, which gives the same column without a call to the library's floor (a few for
// every moving body every step).
int CellOf(float coordinate) {
    // Truncating rounds toward zero, so a negative fraction needs one less: -20 gives -1.25,
    // truncates to -1 and becomes column -2, while 40 gives 2.5 and column 2.
    const float cell = coordinate / kCellSize;
    if (cell > -1e8f && cell < 1e8f) {
        const int truncated = static_cast<int>(cell);
        return static_cast<float>(truncated) > cell ? truncated - 1 : truncated;
    }
    // The clamp keeps the value within what an int can hold, since converting a larger float to
    // int is undefined.
    return static_cast<int>(std::clamp(std::floor(cell), -1e8f, 1e8f));
}

std::int64_t CellKey(int x, int z) {
    // x fills the high half and z the low half. Going through uint32 first stops a negative z from
    // spreading its sign bits over x.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 |
                                     static_cast<std::uint32_t>(z));
}

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    // The smaller id goes in the high half, so a pair has one key whichever way round it was
    // found: ids 7 and 3 give the same key as 3 and 7.
    return a < b ? static_cast<std::uint64_t>(a) << 32 | b : static_cast<std::uint64_t>(b) << 32 | a;
}

std::size_t MovingHash(std::int64_t key, std::size_t mask) {
    // The mask must be a power of two minus one, as it picks the low bits for the table index.
    // Those bits come from the upper half of the product, where both x and z have been mixed in.
    return static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

template <class T>
bool SameBits(const T& a, const T& b) {
    // Compares bytes, not values: 0 and -0 differ here, and a NaN equals itself when its bits
    // match. A false difference only costs Refresh a full recomputation.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool SameBox(const Bounds& a, const Bounds& b) {
    // Compares by value, so a box with a NaN in it never equals itself and Refresh recomputes it
    // on each call.
    return a.center.x == b.center.x && a.center.y == b.center.y && a.center.z == b.center.z &&
           a.extents.x == b.extents.x && a.extents.y == b.extents.y && a.extents.z == b.extents.z;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vector3 Frozen(Vector3 v, int constraints, int firstBit) {
    // The three axis bits lie next to each other, x lowest, so the same code serves the position
    // and the rotation constraints by the first bit passed in.
    if (constraints & firstBit) v.x = 0;
    if (constraints & (firstBit << 1)) v.y = 0;
    if (constraints & (firstBit << 2)) v.z = 0;
    return v;
}

template <class Fn>
void Guarded(GameObject& object, Fn&& fn) {
    // An exception from a handler ends here in the log, so the remaining listeners and events of
    // the step still get their calls.
    try {
        fn();
    } catch (...) {
        Log::Exception(object.name() + ": " + Log::Describe(std::current_exception()));
    }
}

}  // namespace

PhysicsSystem::PhysicsSystem(Runtime& runtime) : runtime_(runtime) {
    // The hook captures this, so the destructor has to remove it before the system goes away.
    hookId_ = runtime_.AddStageHook(FrameStage::PhysicsStep, [this] { Step(); });
}

PhysicsSystem::~PhysicsSystem() {
    runtime_.RemoveStageHook(hookId_);
    for (Entry& entry : entries_)
        if (entry.collider) entry.collider->slot_ = -1;
    // Slot -1 means not registered. Members may outlive the system, and a slot left over would
    // make a later Register on another system return without doing anything.
    for (Rigidbody* body : bodies_) body->slot_ = -1;
    for (WheelCollider* wheel : wheels_) wheel->slot_ = -1;
}

PhysicsSystem& PhysicsSystem::Current() { return Runtime::Current().System<PhysicsSystem>(); }

// ---- membership ----

void PhysicsSystem::Register(Collider& collider) {
    // A second Register of the same collider changes nothing.
    if (collider.slot_ >= 0) return;
    std::int32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::int32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& entry = entries_[static_cast<std::size_t>(slot)];
    // A reused slot still holds the cached box, stamps and grid state of its last collider; all of
    // it has to go before the new one moves in.
    entry = Entry{};
    entry.collider = &collider;
    entry.transform = &collider.transform();
    // Slots are handed out again but the id is new on each registration, so a pair or event that
    // remembers both can tell that its collider has left, even when the same collider has
    // registered again.
    entry.id = ++nextId_;
    collider.slot_ = slot;
}

void PhysicsSystem::Unregister(Collider& collider) {
    const std::int32_t slot = collider.slot_;
    if (slot < 0) return;
    // Has to happen while the entry still knows its columns. Once the slot is reused and the entry
    // reset, the old places in the grid could no longer be found and would name the wrong
    // collider.
    Ungrid(slot);
    Entry& entry = entries_[static_cast<std::size_t>(slot)];
    // Copied because the entry's id is zeroed before the pairs are searched for it.
    const std::uint32_t id = entry.id;
    entry.collider = nullptr;
    entry.id = 0;
    entry.body = nullptr;
    collider.slot_ = -1;
    freeSlots_.push_back(slot);
    // Its overlaps end here, with no exit call.
    std::erase_if(pairs_, [id](const auto& item) { return item.second.found.idA == id || item.second.found.idB == id; });
}

template <class Member>
bool PhysicsSystem::Join(std::vector<Member*>& list, Member& member) {
    if (member.slot_ >= 0) return false;
    // The member stores its own index in the list, which lets Leave remove it without a search.
    member.slot_ = static_cast<std::int32_t>(list.size());
    list.push_back(&member);
    return true;
}

template <class Member>
bool PhysicsSystem::Leave(std::vector<Member*>& list, Member& member) {
    const std::int32_t slot = member.slot_;
    if (slot < 0) return false;
    // The last member takes the freed place, so the list does not keep its order: leaving A from
    // [A, B, C] gives [C, B], with C's slot now 0. When the member is itself the last, these lines
    // write its own slot back, which is why -1 is set only at the end.
    list[static_cast<std::size_t>(slot)] = list.back();
    list[static_cast<std::size_t>(slot)]->slot_ = slot;
    list.pop_back();
    member.slot_ = -1;
    return true;
}

void PhysicsSystem::Register(Rigidbody& body) {
    // The new generation makes Refresh look up the body of each collider again, as a collider may
    // now belong to this one.
    if (Join(bodies_, body)) ++bodyGeneration_;
}

void PhysicsSystem::Unregister(Rigidbody& body) {
    if (!Leave(bodies_, body)) return;
    // The changed generation takes effect at the next Refresh, but Deliver reads entry.body before
    // that, so the pointers are cleared at once below.
    ++bodyGeneration_;
    // No entry may point at a body that is going away.
    for (Entry& entry : entries_)
        if (entry.body == &body) entry.body = nullptr;
}

void PhysicsSystem::Register(WheelCollider& wheel) { Join(wheels_, wheel); }

void PhysicsSystem::Unregister(WheelCollider& wheel) { Leave(wheels_, wheel); }

void PhysicsSystem::RecordForce(Rigidbody& body, ForceKind kind, Vector3 vector, std::optional<Vector3> point,
                                ForceMode mode) {
    // Only notes the call; the motion comes from the sums kept on the body. steps_ rises at the
    // start of Step, so a force added by a handler during step 5 is recorded with 5.
    forces_.push_back({Ref<Rigidbody>(&body), kind, vector, point, mode, steps_});
}

// ---- the step ----

void PhysicsSystem::Step() {
    // Raised first, because ReportChanges marks the pairs seen in this step with the new number
    // and takes those with an older one as ended.
    ++steps_;
    // The order matters: wheels probe and overlaps are looked for at the places the bodies have
    // just moved to, and handlers run last, when no list of the search is being walked any more.
    MoveBodies(runtime_.TimeData().fixedStep);
    for (WheelCollider* wheel : wheels_) wheel->Probe(*this, static_cast<float>(runtime_.TimeData().fixedStep));
    FindOverlaps();
    ReportChanges();
}

void PhysicsSystem::MoveBodies(double step) {
    const float dt = static_cast<float>(step);
    for (Rigidbody* body : bodies_) {
        Rigidbody& b = *body;
        // A requested move is used once and then dropped. A kinematic body takes the velocity the
        // move implies: from x 0 to 0.1 in a step of 0.02 gives 5. A step of zero length leaves
        // the velocity alone rather than divide by zero.
        if (b.movePosition_) {
            const Vector3 from = b.position();
            b.transform().setPosition(*b.movePosition_);
            if (b.kinematic && dt > 0) b.velocity_ = (*b.movePosition_ - from) / dt;
            b.movePosition_.reset();
            // Remembered so that the next step without a move sets the implied velocity back to
            // zero.
            b.kinematicMoved_ = b.kinematic;
        } else if (b.kinematicMoved_) {
            // The velocity a move implied lasts for the step of that move only.
            b.velocity_ = Vector3::zero();
            b.kinematicMoved_ = false;
        }
        if (b.moveRotation_) {
            b.transform().setRotation(*b.moveRotation_);
            b.moveRotation_.reset();
        }
        if (!b.kinematic && integration) {
            const Vector3 g = b.useGravity ? gravity : Vector3::zero();
            // The velocity is brought up to date first and the position then uses the new one.
            // From rest, with gravity -9.81 and a step of 0.02, v becomes -0.1962 and the body
            // drops 0.003924 in that same step. A velocity change counts whole, an acceleration
            // times dt.
            Vector3 v = b.velocity_ + b.velocityChange_ + (b.acceleration_ + g) * dt;
            // The floor at zero lets strong drag stop a body but never turn it round: drag 60 with
            // a step of 0.02 would otherwise give a factor of -0.2.
            v *= std::max(0.0f, 1 - b.drag * dt);
            Vector3 w = b.angularVelocity_ + b.angularVelocityChange_ + b.angularAcceleration_ * dt;
            w *= std::max(0.0f, 1 - b.angularDrag * dt);
            // Applied after forces, gravity and drag, so whatever they added, a frozen axis ends
            // the step with no velocity.
            v = Frozen(v, b.constraints, kFreezePositionX);
            w = Frozen(w, b.constraints, kFreezeRotationX);
            // Sums of finite values can still overflow; such a step leaves the body as it was.
            if (Finite(v) && Finite(w)) {
                b.velocity_ = v;
                b.angularVelocity_ = w;
                if (v != Vector3::zero()) b.transform().setPosition(b.position() + v * dt);
                // The length of w is the turning speed in radians and its direction the axis. With
                // no turn there is no axis, hence the test below. The new turn is multiplied on
                // the left, so it is about the world's axes and not the body's own.
                const float radians = w.Magnitude() * dt;
                if (radians > 0)
                    b.transform().setRotation(Quaternion::AngleAxis(radians * Mathf::Rad2Deg, w) * b.rotation());
            }
        }
        // Cleared for kinematic bodies and with integration off too, so pushes collected during
        // one step cannot pile up and act at once later.
        b.acceleration_ = b.velocityChange_ = b.angularAcceleration_ = b.angularVelocityChange_ = Vector3::zero();
        // Kept apart from velocity_ because Separate may change that during the search for
        // overlaps. TestPair reads this copy, so handlers hear the speed of the impact and not
        // what was left after the push.
        b.stepVelocity_ = b.velocity_;
    }
}

void PhysicsSystem::Refresh(std::int32_t slot) {
    Entry& entry = entries_[static_cast<std::size_t>(slot)];
    Collider& collider = *entry.collider;
    // Lets a collider that stayed still skip the work on its box and sphere.
    const std::uint64_t stamp = entry.transform->WorldChangeStamp();
    const bool moved = entry.fresh || stamp != entry.stamp;
    // The body a collider moves with changes only when bodies join or leave or the object tree changes, not
    // when the collider moves: looking it up costs a walk up the tree.
    if (entry.fresh || entry.bodyGeneration != bodyGeneration_ || entry.hierarchy != GameObject::HierarchyStamp()) {
        entry.body = collider.body();
        entry.bodyGeneration = bodyGeneration_;
        entry.hierarchy = GameObject::HierarchyStamp();
    }
    // Asked for each time, since a shape's own fields, such as a mesh's box, can change without
    // its transform moving.
    const Bounds local = collider.LocalBounds();
    if (moved || !SameBox(local, entry.local)) {
        const WorldPose pose = WorldPose::Of(collider.transform());
        // The extents follow from the rotation, the scale and the local extents alone: a collider that only
        // moved keeps them, and its centre alone is taken again.
        if (!entry.fresh && SameBits(pose.rotation, entry.rotation) && SameBits(pose.scale, entry.scale) &&
            SameBits(local.extents, entry.local.extents)) {
            entry.world.center = pose.TransformPoint(local.center);
        } else {
            entry.world = Collider::WorldBoundsOf(local, pose);
            entry.rotation = pose.rotation;
            entry.scale = pose.scale;
        }
        entry.fresh = false;
        entry.stamp = stamp;
        entry.local = local;
        // The sphere is cached beside the box and taken again under the same conditions, so
        // TestPair can use both without asking the collider.
        entry.sphere = collider.WorldSphere(entry.sphereCentre, entry.sphereRadius);
        // A static collider that moved or changed shape needs new columns. One with a body stays
        // out of this grid, as GridMoving handles it each step.
        if (!entry.body) Grid(slot);
    }
    // These two lines catch a body gained or lost while the collider itself stayed still, when the
    // block above did not run.
    if (entry.body && entry.gridded) Ungrid(slot);
    if (!entry.body && !entry.gridded) Grid(slot);
}

void PhysicsSystem::Grid(std::int32_t slot) {
    // Takes the slot out of its old columns first; entry.cell is overwritten below, and after that
    // they could not be found.
    Ungrid(slot);
    Entry& entry = entries_[static_cast<std::size_t>(slot)];
    const Vector3 lo = entry.world.min(), hi = entry.world.max();
    // A box with an infinite or NaN corner has no columns. It stays out of the grid and is
    // therefore never a static candidate.
    if (!Finite(lo) || !Finite(hi)) return;
    const int x0 = CellOf(lo.x), z0 = CellOf(lo.z), x1 = CellOf(hi.x), z1 = CellOf(hi.z);
    // Set for large boxes too: it tells Ungrid there is something to undo, and it is what the walk
    // over all entries in FindOverlaps goes by.
    entry.gridded = true;
    // Counted in 64 bits, as the outermost columns lie 2e8 apart and the product would overflow an
    // int. A box from 0 to 100 on x and 0 to 40 on z covers 7 by 3 columns, so 21.
    const std::int64_t count = (static_cast<std::int64_t>(x1) - x0 + 1) * (static_cast<std::int64_t>(z1) - z0 + 1);
    if (count > kMaxCells) {
        entry.large = true;
        large_.push_back(slot);
        return;
    }
    entry.large = false;
    entry.cell[0] = x0, entry.cell[1] = z0, entry.cell[2] = x1, entry.cell[3] = z1;
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z) cells_[CellKey(x, z)].push_back(slot);
}

void PhysicsSystem::Ungrid(std::int32_t slot) {
    Entry& entry = entries_[static_cast<std::size_t>(slot)];
    if (!entry.gridded) return;
    entry.gridded = false;
    // Fills the gap with the last element, so a list does not keep its order; FindOverlaps sorts
    // its candidates and does not depend on it.
    const auto drop = [slot](std::vector<std::int32_t>& list) {
        const auto it = std::find(list.begin(), list.end(), slot);
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    };
    if (entry.large) {
        drop(large_);
        return;
    }
    for (int x = entry.cell[0]; x <= entry.cell[2]; ++x)
        for (int z = entry.cell[1]; z <= entry.cell[3]; ++z) {
            const auto it = cells_.find(CellKey(x, z));
            if (it == cells_.end()) continue;
            drop(it->second);
            // Empty columns are dropped, so cells_.empty() really means that no static collider is
            // in a column, which FindOverlaps uses to skip the lookup.
            if (it->second.empty()) cells_.erase(it);
        }
}

void PhysicsSystem::FindOverlaps() {
    moving_.clear();
    found_.clear();
    // All entries are refreshed before the first test, as a test reads the cached boxes of both
    // sides. This pass also fills moving_ in slot order.
    for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(entries_.size()); ++slot) {
        if (!entries_[static_cast<std::size_t>(slot)].collider) continue;
        Refresh(slot);
        if (entries_[static_cast<std::size_t>(slot)].body) moving_.push_back(slot);
    }
    GridMoving();
    for (std::size_t i = 0; i < moving_.size(); ++i) {
        const std::int32_t m = moving_[i];
        // Static colliders near it: its columns of the grid, each collider once, then the large ones.
        candidates_.clear();
        // A new mark for each moving collider makes the marks of the one before stale without
        // clearing them. It keeps a static collider that spans several shared columns from being
        // tested more than once.
        const std::uint32_t mark = ++mark_;
        const Bounds& box = entries_[static_cast<std::size_t>(m)].world;
        // With no static collider gridded none can be near.
        if (!cells_.empty() || !large_.empty()) {
            const int x0 = CellOf(box.min().x), z0 = CellOf(box.min().z), x1 = CellOf(box.max().x),
                      z1 = CellOf(box.max().z);
            // With this many columns, looking each one up costs more than walking the entries. The
            // gridded flag also covers the large ones, so they are not added again here.
            if ((static_cast<std::int64_t>(x1) - x0 + 1) * (static_cast<std::int64_t>(z1) - z0 + 1) > kMaxCells) {
                for (std::int32_t s = 0; s < static_cast<std::int32_t>(entries_.size()); ++s)
                    if (entries_[static_cast<std::size_t>(s)].gridded) candidates_.push_back(s);
            } else {
                for (int x = x0; x <= x1; ++x)
                    for (int z = z0; z <= z1; ++z) {
                        const auto it = cells_.find(CellKey(x, z));
                        if (it == cells_.end()) continue;
                        for (std::int32_t s : it->second) {
                            Entry& candidate = entries_[static_cast<std::size_t>(s)];
                            if (candidate.mark == mark) continue;
                            candidate.mark = mark;
                            candidates_.push_back(s);
                        }
                    }
                candidates_.insert(candidates_.end(), large_.begin(), large_.end());
            }
        }
        // Found in slot order, so the calls go out in the same order whatever the grid holds.
        std::sort(candidates_.begin(), candidates_.end());
        // The moving collider goes first and the static one second; TestPair relies on that when
        // it pushes the first one's body out. Such a push shifts the boxes that the tests after it
        // read.
        for (std::int32_t s : candidates_) TestPair(m, s);
        // The moving ones after it that share a cell with it, in the order of moving_ as a test of every later
        // one would meet them: boxes that share no cell cannot touch. The boxes are tried first, from the compact
        // copy, as most partners are near but not touching; the plain way of every pair goes without it.
        const Bounds& own = movingBoxes_[i];
        // Asked for after the static tests, so that a push from them is taken into account. Two
        // bodies only report, so no push changes the lists while the span is being walked.
        for (const std::int32_t j : MovingPartners(static_cast<std::int32_t>(i))) {
            if (!everyMovingPair && !own.Intersects(movingBoxes_[static_cast<std::size_t>(j)])) continue;
            const std::int32_t other = moving_[static_cast<std::size_t>(j)];
            // Colliders of the same body are never tested against each other.
            if (entries_[static_cast<std::size_t>(m)].body != entries_[static_cast<std::size_t>(other)].body)
                TestPair(m, other);
        }
    }
}

void PhysicsSystem::GridMoving() {
    const auto count = static_cast<std::int32_t>(moving_.size());
    movingLarge_.clear();
    // Zero is a mark that MovingPartners never gives out, so this clears the marks for the new
    // step.
    movingMarks_.assign(moving_.size(), 0);
    movingRects_.resize(moving_.size());
    movingBoxes_.resize(moving_.size());
    std::int32_t nodes = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        MovingRect& rect = movingRects_[static_cast<std::size_t>(i)];
        // A node is one collider in one cell. Here -1 stands for no nodes at all, which is how
        // boxes that are too large or not finite stay; they go to movingLarge_ and are tried
        // against all others.
        rect.firstNode = -1;
        rect.pushed = false;
        const Bounds& box = entries_[static_cast<std::size_t>(moving_[static_cast<std::size_t>(i)])].world;
        // A copy packed by position in moving_, so the first box test does not have to reach into
        // the much bigger entries. Separate keeps both in step.
        movingBoxes_[static_cast<std::size_t>(i)] = box;
        const Vector3 lo = box.min(), hi = box.max();
        if (!Finite(lo) || !Finite(hi)) {
            movingLarge_.push_back(i);
            continue;
        }
        rect.x0 = CellOf(lo.x), rect.z0 = CellOf(lo.z), rect.x1 = CellOf(hi.x), rect.z1 = CellOf(hi.z);
        const std::int64_t cells =
            (static_cast<std::int64_t>(rect.x1) - rect.x0 + 1) * (static_cast<std::int64_t>(rect.z1) - rect.z0 + 1);
        if (cells > kMaxCells) {
            movingLarge_.push_back(i);
            continue;
        }
        // The nodes of one collider have consecutive numbers, so the first number and the cell
        // count are enough to find them all: after one of 6 cells starting at 0, the next collider
        // starts at 6.
        rect.firstNode = nodes;
        nodes += static_cast<std::int32_t>(cells);
    }
    // At most half full, so a probe ends soon; it only grows, so a step never pays for making it again.
    std::size_t capacity = 16;
    while (capacity < 2 * static_cast<std::size_t>(nodes)) capacity *= 2;
    if (movingTable_.size() < capacity) {
        movingTable_.assign(capacity, MovingCell{0, -1, 0});
        movingStamp_ = 0;
    }
    // A cell with another stamp counts as empty, so raising the stamp empties the table without
    // touching it. When the counter wraps to 0, old stamps could match again, so all are reset and
    // counting restarts at 1.
    if (++movingStamp_ == 0) {
        for (MovingCell& cell : movingTable_) cell.stamp = 0;
        movingStamp_ = 1;
    }
    // Each node's cell, the cells counted as they are first met; then the members laid out cell by cell, in
    // increasing position within each.
    movingNodeCell_.resize(static_cast<std::size_t>(nodes));
    movingNodeAt_.resize(static_cast<std::size_t>(nodes));
    // Starts as a single 0 and grows by one for each new cell, so the next cell id is always its
    // size minus one. The counts go one place further along, at id + 1, ready for the running sum.
    movingStart_.assign(1, 0);
    const std::size_t mask = movingTable_.size() - 1;
    for (std::int32_t i = 0; i < count; ++i) {
        const MovingRect& rect = movingRects_[static_cast<std::size_t>(i)];
        if (rect.firstNode < 0) continue;
        std::int32_t node = rect.firstNode;
        for (int x = rect.x0; x <= rect.x1; ++x)
            for (int z = rect.z0; z <= rect.z1; ++z, ++node) {
                const std::int64_t key = CellKey(x, z);
                // Steps on from the hashed place until it meets this key or a cell not used in
                // this step.
                std::size_t h = MovingHash(key, mask);
                while (movingTable_[h].stamp == movingStamp_ && movingTable_[h].key != key) h = (h + 1) & mask;
                MovingCell& cell = movingTable_[h];
                if (cell.stamp != movingStamp_) {
                    cell = {key, static_cast<std::int32_t>(movingStart_.size()) - 1, movingStamp_};
                    movingStart_.push_back(0);
                }
                movingNodeCell_[static_cast<std::size_t>(node)] = cell.id;
                ++movingStart_[static_cast<std::size_t>(cell.id) + 1];
            }
    }
    // Turns counts into ranges: cells with 2, 1 and 3 members give 0, 2, 3, 6, so cell 1 holds the
    // members from 2 up to but not including 3.
    for (std::size_t c = 1; c < movingStart_.size(); ++c) movingStart_[c] += movingStart_[c - 1];
    movingMembers_.resize(static_cast<std::size_t>(nodes));
    // One write position for each cell, starting at the beginning of its range. The last element
    // of movingStart_ is only an end and is left out.
    movingFill_.assign(movingStart_.begin(), movingStart_.end() - 1);
    for (std::int32_t i = 0; i < count; ++i) {
        const MovingRect& rect = movingRects_[static_cast<std::size_t>(i)];
        if (rect.firstNode < 0) continue;
        const std::int64_t cells =
            (static_cast<std::int64_t>(rect.x1) - rect.x0 + 1) * (static_cast<std::int64_t>(rect.z1) - rect.z0 + 1);
        for (std::int32_t node = rect.firstNode; node < rect.firstNode + cells; ++node) {
            // Colliders are placed in increasing i, so each cell's members come out sorted. The
            // place is remembered for each node, so that MovingPartners can start right behind it.
            const std::int32_t at = movingFill_[static_cast<std::size_t>(movingNodeCell_[static_cast<std::size_t>(node)])]++;
            movingMembers_[static_cast<std::size_t>(at)] = i;
            movingNodeAt_[static_cast<std::size_t>(node)] = at;
        }
    }
}

std::span<const std::int32_t> PhysicsSystem::MovingCellMembers(std::int64_t key) const {
    const std::size_t mask = movingTable_.size() - 1;
    for (std::size_t h = MovingHash(key, mask);; h = (h + 1) & mask) {
        const MovingCell& cell = movingTable_[h];
        // Reaching a cell unused in this step proves the key is absent, as inserting would have
        // taken that place. Such a cell exists because the table is at most half full.
        if (cell.stamp != movingStamp_) return {};
        if (cell.key == key)
            return {movingMembers_.data() + movingStart_[static_cast<std::size_t>(cell.id)],
                    movingMembers_.data() + movingStart_[static_cast<std::size_t>(cell.id) + 1]};
    }
}

std::span<const std::int32_t> PhysicsSystem::MovingPartners(std::int32_t i) {
    // The result holds positions in moving_ greater than i, rising and without repeats, so a pair
    // is tried once, in the turn of its earlier member. The span points into partners_ or
    // movingMembers_ and holds until the next call.
    partners_.clear();
    const auto count = static_cast<std::int32_t>(moving_.size());
    const MovingRect& rect = movingRects_[static_cast<std::size_t>(i)];
    if (everyMovingPair || rect.firstNode < 0) {
        for (std::int32_t j = i + 1; j < count; ++j) partners_.push_back(j);
        return partners_;
    }
    // The later members of one of its cells: those after its own place there.
    const auto after = [this](std::int32_t node) -> std::span<const std::int32_t> {
        const std::int32_t at = movingNodeAt_[static_cast<std::size_t>(node)];
        const std::int32_t end = movingStart_[static_cast<std::size_t>(movingNodeCell_[static_cast<std::size_t>(node)]) + 1];
        return {movingMembers_.data() + at + 1, movingMembers_.data() + end};
    };
    int x0 = rect.x0, z0 = rect.z0, x1 = rect.x1, z1 = rect.z1;
    // A push out of a static solid moved the box after it was gridded, so its columns are worked
    // out again. Its nodes are only usable if they come out the same.
    if (rect.pushed) {
        const Bounds& box = movingBoxes_[static_cast<std::size_t>(i)];
        const Vector3 lo = box.min(), hi = box.max();
        x0 = CellOf(lo.x), z0 = CellOf(lo.z), x1 = CellOf(hi.x), z1 = CellOf(hi.z);
    }
    const bool asGridded = x0 == rect.x0 && z0 == rect.z0 && x1 == rect.x1 && z1 == rect.z1;
    // The usual case: one cell, whose later members follow it in order, each once.
    if (asGridded && x0 == x1 && z0 == z1 && movingLarge_.empty()) return after(rect.firstNode);
    // Never 0, the cleared value, and different for each i, so the marks need no clearing between
    // calls.
    const std::uint32_t mark = static_cast<std::uint32_t>(i) + 1;
    const auto take = [&](std::int32_t j) {
        // Earlier positions are passed over because they met i in their own turn. The mark drops
        // those already taken from another shared cell.
        if (j <= i || movingMarks_[static_cast<std::size_t>(j)] == mark) return;
        movingMarks_[static_cast<std::size_t>(j)] = mark;
        partners_.push_back(j);
    };
    if (asGridded) {
        const std::int64_t cells = (static_cast<std::int64_t>(x1) - x0 + 1) * (static_cast<std::int64_t>(z1) - z0 + 1);
        for (std::int32_t node = rect.firstNode; node < rect.firstNode + cells; ++node)
            for (const std::int32_t j : after(node)) take(j);
    } else {
        // The stored places belong to the old columns, so the cells are looked up by key instead
        // and take sorts out the earlier members.
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z)
                for (const std::int32_t j : MovingCellMembers(CellKey(x, z))) take(j);
    }
    // Large boxes are in no cell, so they are added by hand. Those before i are passed over, as
    // each of them was already given every later position.
    for (std::int32_t j : movingLarge_) take(j);
    std::sort(partners_.begin(), partners_.end());
    return partners_;
}

void PhysicsSystem::TestPair(std::int32_t slotA, std::int32_t slotB) {
    Entry& a = entries_[static_cast<std::size_t>(slotA)];
    Entry& b = entries_[static_cast<std::size_t>(slotB)];
    // The boxes first: they are at hand, the layers are on the objects.
    if (!a.world.Intersects(b.world)) return;
    if (!Layers::Collide(a.collider->gameObject().layer(), b.collider->gameObject().layer())) return;
    ContactPoint point;  // as a hears it
    float depth = 0;
    // Only two spheres get the exact test; any other mix is judged by world boxes alone. Radii 1
    // and 0.5 with centres 1.2 apart give a reach of 1.5 and a depth of 0.3.
    if (a.sphere && b.sphere) {
        const Vector3 between = a.sphereCentre - b.sphereCentre;
        const float reach = a.sphereRadius + b.sphereRadius;
        const float distance = between.Magnitude();
        if (distance > reach) return;
        // Centres that coincide give no direction and would divide by about zero, so up is taken.
        point.normal = distance > 1e-6f ? between / distance : Vector3::up();
        point.point = b.sphereCentre + point.normal * b.sphereRadius;
        depth = reach - distance;
    } else {
        // The axis of least penetration; the normal points from b to a along it.
        const Vector3 aLo = a.world.min(), aHi = a.world.max(), bLo = b.world.min(), bHi = b.world.max();
        int axis = 0;
        depth = INFINITY;
        for (int i = 0; i < 3; ++i) {
            // Overlaps of 0.2, 1 and 3 on x, y and z choose x with depth 0.2, the shortest way
            // out. On a tie the earlier axis stays, as the comparison is strict.
            const float overlap = std::min(aHi[i], bHi[i]) - std::max(aLo[i], bLo[i]);
            if (overlap < depth) {
                depth = overlap;
                axis = i;
            }
        }
        point.normal[axis] = a.world.center[axis] >= b.world.center[axis] ? 1.0f : -1.0f;
        point.point = Bounds::FromMinMax(Vector3::Max(aLo, bLo), Vector3::Min(aHi, bHi)).center;
    }
    // One trigger is enough to make the pair a trigger pair, which never pushes and is reported
    // through the trigger calls.
    const bool trigger = a.collider->trigger || b.collider->trigger;
    const Vector3 velocityA = a.body ? a.body->stepVelocity_ : Vector3::zero();
    const Vector3 velocityB = b.body ? b.body->stepVelocity_ : Vector3::zero();
    // Recorded before the push below, so the contact point describes the bodies as they met. The
    // ids go along with the slots so that later steps can check who still holds them.
    found_.push_back({slotA, slotB, a.id, b.id, trigger, point, velocityA - velocityB});
    // A dynamic body in a static solid is pushed back out; two bodies only report.
    if (!trigger && !b.body && a.body && !a.body->kinematic && depth > 0) Separate(*a.body, point.normal * depth, point.normal);
}

void PhysicsSystem::Separate(Rigidbody& body, Vector3 delta, Vector3 normal) {
    // A push along a frozen axis is lost, not turned to another one; if nothing remains, the body
    // keeps its place and its velocity.
    delta = Frozen(delta, body.constraints, kFreezePositionX);
    if (delta == Vector3::zero()) return;
    body.transform().setPosition(body.position() + delta);
    // No bounce and no friction: only the motion into the collider stops.
    const float into = Vector3::Dot(body.velocity_, normal);
    // The normal points out of the solid, so a negative value is motion into it. Velocity (3, -2,
    // 0) on a floor with normal up gives -2 and leaves (3, 0, 0); a body already moving away keeps
    // its speed.
    if (into < 0) body.velocity_ -= normal * into;
    // The cached shapes of all the body's colliders move with it, so later tests in this step do
    // not push it out a second time for the same depth.
    for (std::size_t i = 0; i < moving_.size(); ++i) {
        Entry& entry = entries_[static_cast<std::size_t>(moving_[i])];
        if (entry.body != &body) continue;
        entry.world.center += delta;
        entry.sphereCentre += delta;
        if (i < movingBoxes_.size()) {
            movingBoxes_[i] = entry.world;
            movingRects_[i].pushed = true;
        }
    }
}

// ---- calls ----

void PhysicsSystem::ReportChanges() {
    events_.clear();
    for (std::size_t i = 0; i < found_.size(); ++i) {
        const Found& found = found_[i];
        const std::uint64_t key = PairKey(found.idA, found.idB);
        // A pair not yet in pairs_ enters. One found there from an earlier step stays, and one
        // already marked with this step is a repeat and is skipped.
        auto [it, entered] = pairs_.try_emplace(key, Pair{found, steps_, i});
        if (!entered) {
            if (it->second.step == steps_) continue;
            // Replaced whole, so the pair carries this step's contact and place in the order; its
            // exit later reports the values from the last step in which it was found.
            it->second = Pair{found, steps_, i};
        }
        events_.push_back({entered ? Phase::Enter : Phase::Stay, found});
    }
    // Collected apart from the other events so that they can be sorted by pair key: by the smaller
    // id, then by the larger.
    std::vector<Found> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.step == steps_) {
            ++it;
            continue;
        }
        ended.push_back(it->second.found);
        it = pairs_.erase(it);
    }
    // Exits in the order their pairs were first found, so a run repeats itself exactly.
    std::sort(ended.begin(), ended.end(),
              [](const Found& x, const Found& y) { return PairKey(x.idA, x.idB) < PairKey(y.idA, y.idB); });
    for (const Found& found : ended) events_.push_back({Phase::Exit, found});

    // Handlers may enable, disable or destroy anything, so every delivery checks again what it touches.
    const std::vector<Event> events = std::move(events_);
    for (const Event& event : events) {
        Deliver(event, true);
        Deliver(event, false);
    }
}

bool PhysicsSystem::Live(std::int32_t slot, std::uint32_t id) const {
    // The slot alone is not enough, since it may have passed to another collider in the meantime;
    // that one has a different id.
    return slot >= 0 && static_cast<std::size_t>(slot) < entries_.size() &&
           entries_[static_cast<std::size_t>(slot)].collider && entries_[static_cast<std::size_t>(slot)].id == id;
}

void PhysicsSystem::Deliver(const Event& event, bool sideA) {
    const Found& f = event.found;
    const std::int32_t selfSlot = sideA ? f.a : f.b, otherSlot = sideA ? f.b : f.a;
    const std::uint32_t selfId = sideA ? f.idA : f.idB, otherId = sideA ? f.idB : f.idA;
    // Enter and stay also need the pair to be in pairs_, from which Unregister erases it. An exit
    // cannot ask that, as ReportChanges has already removed the pair.
    const auto stillOn = [&] {
        if (!Live(selfSlot, selfId) || !Live(otherSlot, otherId)) return false;
        return event.phase == Phase::Exit || pairs_.contains(PairKey(f.idA, f.idB));
    };
    if (!stillOn()) return;
    Collider* self = entries_[static_cast<std::size_t>(selfSlot)].collider;
    Collider* other = entries_[static_cast<std::size_t>(otherSlot)].collider;
    const Ref<Collider> otherRef(other);

    // The collider's own object hears it, and its body's object when that is another one.
    std::vector<Ref<Component>> listeners;
    const auto gather = [&](GameObject& object) {
        for (const auto& component : object.components())
            if (dynamic_cast<ITriggerHandler*>(component.get()) || dynamic_cast<IContactHandler*>(component.get()))
                listeners.emplace_back(component.get());
    };
    GameObject& object = self->gameObject();
    gather(object);
    Rigidbody* body = entries_[static_cast<std::size_t>(selfSlot)].body;
    if (body && &body->gameObject() != &object) gather(body->gameObject());
    if (listeners.empty()) return;

    Contact contact;
    if (!f.trigger) {
        Rigidbody* otherBody = entries_[static_cast<std::size_t>(otherSlot)].body;
        contact.collider = otherRef;
        contact.gameObject = Ref<GameObject>(&other->gameObject());
        contact.rigidbody = Ref<Rigidbody>(otherBody);
        contact.thisCollider = Ref<Collider>(self);
        // On exit the two no longer touch, so the list of contact points stays empty.
        if (event.phase != Phase::Exit)
            contact.contacts.push_back({f.point.point, sideA ? f.point.normal : -f.point.normal});
        // Found values are as side a hears them, so side b gets the normal and the relative
        // velocity reversed.
        contact.relativeVelocity = sideA ? f.relativeVelocity : -f.relativeVelocity;
    }
    for (const Ref<Component>& listener : listeners) {
        Component* component = listener.get();
        if (!component || !component->isActiveAndEnabled()) continue;
        // Checked again for each listener, as the one before may have unregistered either
        // collider. It also vouches for the raw pointer other: the same id in the slot means the
        // same collider.
        if (!stillOn()) return;
        Guarded(component->gameObject(), [&] {
            if (f.trigger) {
                auto* handler = dynamic_cast<ITriggerHandler*>(component);
                // Listeners were gathered for either interface, so this one may only handle
                // contacts.
                if (!handler) return;
                if (event.phase == Phase::Enter) handler->OnTriggerEnter(*other);
                if (event.phase == Phase::Stay) handler->OnTriggerStay(*other);
                if (event.phase == Phase::Exit) handler->OnTriggerExit(*other);
            } else {
                auto* handler = dynamic_cast<IContactHandler*>(component);
                if (!handler) return;
                if (event.phase == Phase::Enter) handler->OnContactEnter(contact);
                if (event.phase == Phase::Stay) handler->OnContactStay(contact);
                if (event.phase == Phase::Exit) handler->OnContactExit(contact);
            }
        });
    }
}

// ---- queries ----

void PhysicsSystem::Raycast(const engine::Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers,
                            bool nearestOnly, std::vector<RaycastHit>& hits) {
    // Infinity is a valid distance, but NaN would make the comparisons below false and let
    // everything through.
    if (ray.direction == Vector3::zero() || !Finite(ray.origin) || std::isnan(maxDistance)) return;
    const bool hitTriggers =
        triggers == QueryTriggers::Collide || (triggers == QueryTriggers::UseGlobal && queriesHitTriggers);
    for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(entries_.size()); ++slot) {
        if (!entries_[static_cast<std::size_t>(slot)].collider) continue;
        // Poses may have changed since the last step, so a ray brings each entry up to date itself
        // and hits colliders where they are now.
        Refresh(slot);
        const Entry& entry = entries_[static_cast<std::size_t>(slot)];
        Collider& collider = *entry.collider;
        if (collider.trigger && !hitTriggers) continue;
        if (!mask.Contains(collider.gameObject().layer())) continue;
        float nearBox = 0;
        // The box is a cheap first test, and the shape itself decides. Since the shape lies in its
        // box, no hit can be nearer than nearBox.
        if (!entry.world.IntersectRay(ray, nearBox) || nearBox > maxDistance) continue;
        // With a hit at 4, a box that the ray enters at 6 cannot do better and its shape is not
        // tried. This reads hits.front() as the best so far, so the caller must pass an empty
        // list.
        if (nearestOnly && !hits.empty() && nearBox > hits.front().distance) continue;
        RaycastHit hit;
        if (!collider.RaycastShape(ray, maxDistance, hit)) continue;
        hit.collider = Ref<Collider>(&collider);
        hit.transform = Ref<Transform>(&collider.transform());
        hit.rigidbody = Ref<Rigidbody>(entry.body);
        if (nearestOnly) {
            if (hits.empty())
                hits.push_back(std::move(hit));
            else if (hit.distance < hits.front().distance)
                hits.front() = std::move(hit);
        } else {
            hits.push_back(std::move(hit));
        }
    }
    // Stable, so hits at the same distance stay in slot order and repeated queries agree.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
}

// ---- test views ----

std::vector<const PhysicsSystem::Pair*> PhysicsSystem::PairsInOrder() const {
    // The pointers lead into pairs_, so they hold only as long as no pair is erased. The order is
    // the place in found_ at the step that last saw the pair.
    std::vector<const Pair*> ordered;
    for (const auto& item : pairs_) ordered.push_back(&item.second);
    std::sort(ordered.begin(), ordered.end(), [](const Pair* x, const Pair* y) { return x->order < y->order; });
    return ordered;
}

std::vector<Physics::Test::Overlap> PhysicsSystem::Overlaps() const {
    std::vector<Physics::Test::Overlap> overlaps;
    // The slots can be read without a check, as Unregister erases a collider's pairs along with
    // it.
    for (const Pair* pair : PairsInOrder())
        overlaps.push_back({Ref<Collider>(entries_[static_cast<std::size_t>(pair->found.a)].collider),
                            Ref<Collider>(entries_[static_cast<std::size_t>(pair->found.b)].collider),
                            pair->found.trigger});
    return overlaps;
}

std::vector<Physics::Test::Touch> PhysicsSystem::Contacts() const {
    std::vector<Physics::Test::Touch> touches;
    for (const Pair* pair : PairsInOrder())
        if (!pair->found.trigger)
            touches.push_back({Ref<Collider>(entries_[static_cast<std::size_t>(pair->found.a)].collider),
                               Ref<Collider>(entries_[static_cast<std::size_t>(pair->found.b)].collider),
                               pair->found.point, pair->found.relativeVelocity});
    return touches;
}

}  // namespace engine
