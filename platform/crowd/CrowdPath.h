#pragma once

#include <string>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Template.h"
#include "platform/crowd/CrowdLane.h"

namespace engine {
class GameObject;
}

namespace platform::crowd {

// A pedestrian path of parallel lanes. At the scene's start it places the walkers content asks for on each lane,
// spread along it; later a walker that reached the end of a lane asks for a new one at its start.
class CrowdPath : public engine::Component {
public:
    std::vector<CrowdLane> lanes;
    // A walker is a copy of one of these, chosen at random; its component implementing IPathWalker is started.
    std::vector<engine::Ref<engine::Template>> walkerTemplates;
    std::string animName = "walk";
    bool loop = true;
    float walkSpeed = 1;
    float runSpeed = 3;
    bool overrideAnimationMultiplier = false;
    float walkAnimationMultiplier = 1;
    float runAnimationMultiplier = 1;

    // The points of the shortest lane, so every index below it is a point of every lane.
    int PointCount() const;
    int LaneCount() const { return static_cast<int>(lanes.size()); }
    // Point i of lane w in world space; an index outside the lane reads its nearest end, an unknown lane the
    // path's own position.
    engine::Vector3 Point(int w, int i) const;
    engine::Vector3 StartPoint(int w) const { return Point(w, 0); }

    // A new walker at the lane's start (its end when walking backward), or none without a lane or templates.
    engine::GameObject* SpawnWalker(int lane, bool forward, float walkSpeed, float runSpeed);

    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component, lanes, walkerTemplates, animName, loop, walkSpeed, runSpeed,
                    overrideAnimationMultiplier, walkAnimationMultiplier, runAnimationMultiplier);

    struct Test {
        // Walkers this path placed on the lane so far.
        static int SpawnCount(const CrowdPath& path, int lane);
    };

private:
    engine::GameObject* SpawnAt(int lane, int point, bool forward, float walk, float run);
    std::vector<int> spawned_;
};

}  // namespace platform::crowd
