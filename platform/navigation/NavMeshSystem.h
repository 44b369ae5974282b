#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshGraph.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/navigation/NavMeshPathFinder.h"

namespace engine {
class Runtime;
}

namespace platform::navigation {

class NavMeshSurface;
class NavMeshObstacle;
class NavMeshLink;

// The navigation mesh of one engine run: engine::Runtime::Current().System<NavMeshSystem>(). Its graph is the
// data of the enabled surfaces of the loaded scenes (and a graph built in code by tests), so no graph outlives
// the run that loaded it. Obstacles and links count while they are enabled.
class NavMeshSystem {
public:
    // Nodes farther than this from the start point are not taken as the start, nor the target node as reached.
    static constexpr float kSnapDistance = 5;

    using PathFinder = std::function<void(engine::Vector3 from, engine::Vector3 to, int areaMask, NavMeshPath& path)>;

    explicit NavMeshSystem(engine::Runtime&);
    NavMeshSystem(const NavMeshSystem&) = delete;
    NavMeshSystem& operator=(const NavMeshSystem&) = delete;

    static NavMeshSystem& Current();

    // Fills the path as NavMesh::CalculatePath describes.
    bool FindPath(engine::Vector3 from, engine::Vector3 to, int areaMask, NavMeshPath& path);
    std::optional<engine::Vector3> NearestPoint(engine::Vector3 point, float maxDistance, int areaMask);

    // Costs are per length, 1 unless set; below 1, or not finite, they are refused with an error.
    bool SetAreaCost(int area, float cost);
    float GetAreaCost(int area) const;

    void AddSurface(NavMeshSurface* surface);
    void RemoveSurface(NavMeshSurface* surface);
    void SurfaceChanged() { dirty_ = true; }
    void AddObstacle(NavMeshObstacle* obstacle);
    void RemoveObstacle(NavMeshObstacle* obstacle);
    void AddLink(NavMeshLink* link);
    void RemoveLink(NavMeshLink* link);

    // Test controls.
    void SetPathFinder(PathFinder finder) { testFinder_ = std::move(finder); }
    bool SetCodeGraph(NavMeshData data);
    // The nodes the enabled obstacles carve now, ascending.
    std::vector<int> CarvedNodes();
    const NavMeshGraph& Graph();

private:
    // Starts a query: the graph current, the obstacles' nodes carved.
    void BeginQuery();
    void AddLinks();

    std::vector<engine::Ref<NavMeshSurface>> surfaces_;
    std::vector<engine::Ref<NavMeshObstacle>> obstacles_;
    std::vector<engine::Ref<NavMeshLink>> links_;
    std::optional<NavMeshData> codeGraph_;
    NavMeshAreaCosts areaCosts_;
    PathFinder testFinder_;
    bool dirty_ = true;
    NavMeshGraph graph_;
    std::uint64_t graphBuilds_ = 0;
    NavMeshPathFinder finder_;
    // The nodes each obstacle's box carved at the last query, in the order found: a box that has not moved
    // carves the same nodes of the same graph, found again without reading the grid and the node positions,
    // which lie all over memory.
    struct Carving {
        NavMeshObstacle::WorldBox box;
        std::vector<std::int32_t> nodes;
        bool found;
    };
    std::vector<Carving> carvings_;
    std::uint64_t carvingsGraph_ = 0;  // the graph build they were found in
};

}  // namespace platform::navigation
