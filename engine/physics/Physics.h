#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/Contact.h"
#include "engine/Layers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class Collider;

// Whether a ray query hits trigger volumes: as the run's switch says (off unless set), or as the query says.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

// The physics of the current run: ray queries and the world settings. The step itself runs inside every fixed
// step, after the components' physics-step calls: bodies move, overlaps are found and pushed apart, then the
// trigger and contact calls go out.
class Physics {
public:
    // The nearest collider the ray meets within maxDistance. Disabled colliders and inactive objects are never
    // hit, nor shapes the ray starts inside.
    static std::optional<RaycastHit> Ray(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                         LayerMask mask = Layers::DefaultRaycastMask(),
                                         QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Every collider the ray meets, nearest first.
    static std::vector<RaycastHit> RayAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                          LayerMask mask = Layers::DefaultRaycastMask(),
                                          QueryTriggers triggers = QueryTriggers::UseGlobal);

    // (0, -9.81, 0) unless set.
    static Vector3 gravity();
    static void setGravity(Vector3 gravity);
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);

    struct Test {
        struct ForceRecord {
            Ref<Rigidbody> body;
            ForceKind kind;
            Vector3 vector;
            std::optional<Vector3> point;
            ForceMode mode;
            std::int64_t step;  // physics steps run before the call
        };
        struct Overlap {
            Ref<Collider> a;
            Ref<Collider> b;
            bool trigger;
        };
        struct Touch {
            Ref<Collider> a;
            Ref<Collider> b;
            ContactPoint point;  // as a hears it
            Vector3 relativeVelocity;
        };
        static const std::vector<ForceRecord>& Forces();
        static void ClearForces();
        // The pairs overlapping after the last physics step, in the order they were found.
        static std::vector<Overlap> Overlaps();
        // The solid pairs among them.
        static std::vector<Touch> Contacts();
        // Off: bodies keep still unless code moves them, so a test places them by hand; overlaps and calls go on.
        static void SetIntegration(bool on);
        static std::int64_t StepCount();
    };
};

}  // namespace engine
