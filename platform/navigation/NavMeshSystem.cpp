/*
 * Gathers the surfaces, obstacles and links of a run and answers path and nearest-point queries
 * over them. Changes to surfaces, area costs or the code graph only set dirty_, and Graph()
 * rebuilds when next asked. A query on the graph starts with BeginQuery(), which resets finder_
 * and carves the obstacles; only then are points snapped to nodes, links added and the search run.
 * Queries share graph_, finder_ and carvings_, so one must end before the next begins.
 */
#include "platform/navigation/NavMeshSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "platform/navigation/NavMeshLink.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"

namespace platform::navigation {

namespace {
bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

template <class T>
void Erase(std::vector<engine::Ref<T>>& list, T* item) {
    // Entries whose reference has gone empty are swept out along with the item.
    std::erase_if(list, [item](const engine::Ref<T>& entry) { return !entry || entry.get() == item; });
}
}  // namespace

NavMeshSystem::NavMeshSystem(engine::Runtime&) { areaCosts_.fill(1); }

NavMeshSystem& NavMeshSystem::Current() { return engine::Runtime::Current().System<NavMeshSystem>(); }

void NavMeshSystem::AddSurface(NavMeshSurface* surface) {
    surfaces_.emplace_back(surface);
    dirty_ = true;
}

void NavMeshSystem::RemoveSurface(NavMeshSurface* surface) {
    Erase(surfaces_, surface);
    dirty_ = true;
}

void NavMeshSystem::AddObstacle(NavMeshObstacle* obstacle) { obstacles_.emplace_back(obstacle); }
void NavMeshSystem::AddLink(NavMeshLink* link) { links_.emplace_back(link); }
void NavMeshSystem::RemoveObstacle(NavMeshObstacle* obstacle) { Erase(obstacles_, obstacle); }
void NavMeshSystem::RemoveLink(NavMeshLink* link) { Erase(links_, link); }

bool NavMeshSystem::SetAreaCost(int area, float cost) {
    // At a cost of 0.5 an edge 10 long would count as 5, less than the straight line the search
    // takes as its lower bound, and the path found might not be the cheapest.
    if (area < 0 || area >= NavMeshData::kAreaCount || !std::isfinite(cost) || cost < 1 || cost > 1e6f) {
        engine::Log::Error("NavMesh: cost " + std::to_string(cost) + " for area " + std::to_string(area) +
                           " refused; areas are 0..31 and costs 1 to 1e6");
        return false;
    }
    areaCosts_[static_cast<std::size_t>(area)] = cost;
    dirty_ = true;
    return true;
}

float NavMeshSystem::GetAreaCost(int area) const {
    // An area out of range reads as the default cost, without an error.
    return area >= 0 && area < NavMeshData::kAreaCount ? areaCosts_[static_cast<std::size_t>(area)] : 1;
}

bool NavMeshSystem::SetCodeGraph(NavMeshData data) {
    const std::string fault = data.Validate();
    if (!fault.empty()) {
        engine::Log::Error("NavMesh: navigation data refused, " + fault);
        return false;
    }
    codeGraph_ = std::move(data);
    dirty_ = true;
    return true;
}

const NavMeshGraph& NavMeshSystem::Graph() {
    if (dirty_) {
        std::vector<const NavMeshData*> pieces;
        if (codeGraph_) pieces.push_back(&*codeGraph_);
        for (const auto& surface : surfaces_)
            if (surface) pieces.push_back(&surface->data());
        graph_.Build(pieces, areaCosts_);
        // Lets BeginQuery() tell which build its cached nodes came from. The first build makes
        // this 1, so the initial carvingsGraph_ of 0 matches no built graph.
        ++graphBuilds_;
        dirty_ = false;
    }
    return graph_;
}

void NavMeshSystem::BeginQuery() {
    const NavMeshGraph& graph = Graph();
    finder_.Begin(graph.NodeCount());
    const auto& positions = graph.positions();
    // Cached nodes are indices into one build; after a rebuild the same index may stand for
    // another node.
    if (carvingsGraph_ != graphBuilds_) {
        carvings_.clear();
        carvingsGraph_ = graphBuilds_;
    }
    std::size_t count = 0;
    for (const auto& obstacle : obstacles_) {
        if (!obstacle) continue;
        const NavMeshObstacle::WorldBox box = obstacle->Box();
        // Slots go by position in the list, not by obstacle. When an obstacle leaves, later ones
        // move up a slot and are looked up again unless the boxes are equal, in which case the
        // nodes are too.
        if (count == carvings_.size()) carvings_.push_back({box, {}, false});
        Carving& carving = carvings_[count++];
        // Compares bytes, so 0 and -0 count as different; that costs a fresh lookup, not a wrong
        // result.
        if (!carving.found || std::memcmp(&carving.box, &box, sizeof box) != 0) {
            carving.box = box;
            carving.found = true;
            carving.nodes.clear();
            // The grid narrows by x and z alone; Contains() settles height and rotation.
            graph.grid().ForEachNear(box.min.x, box.max.x, box.min.z, box.max.z, [&](std::int32_t node) {
                if (box.Contains(positions[static_cast<std::size_t>(node)])) carving.nodes.push_back(node);
            });
        }
        // Repeated for cached lists too, because Begin() has reset the costs that mark carved
        // nodes. Carving a node twice, where boxes overlap, does no harm.
        for (const std::int32_t node : carving.nodes) finder_.Carve(node);
    }
    carvings_.resize(count);
}

void NavMeshSystem::AddLinks() {
    const NavMeshGraph& graph = Graph();
    // Link ends snap to carved or masked-out nodes as well. The search never enters those, so a
    // blocked link leads nowhere instead of shifting to a neighbouring node.
    const auto any = [](std::int32_t) { return true; };
    const double unlimited = std::numeric_limits<double>::infinity();
    for (const auto& link : links_) {
        if (!link || !link->startTransform || !link->endTransform) continue;
        const int from = graph.grid().Nearest(graph.positions(), link->startTransform->position(), unlimited, any);
        const int to = graph.grid().Nearest(graph.positions(), link->endTransform->position(), unlimited, any);
        if (from < 0 || to < 0 || from == to) continue;
        finder_.AddLink(from, to, graph.Cost(from, to));
    }
}

bool NavMeshSystem::FindPath(engine::Vector3 from, engine::Vector3 to, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    path.status = NavMeshPathStatus::Invalid;
    if (testFinder_) {
        testFinder_(from, to, areaMask, path);
        // A failed path keeps no corners, even if the test finder left some.
        if (path.status == NavMeshPathStatus::Invalid) path.ClearCorners();
        return path.status != NavMeshPathStatus::Invalid;
    }
    if (!Finite(from) || !Finite(to)) return false;

    BeginQuery();
    const NavMeshGraph& graph = graph_;
    const auto usable = [&](std::int32_t node) { return finder_.IsUsable(graph, areaMask, node); };
    // Only the start has a snap limit. A target far off the mesh still gets a path towards its
    // nearest usable node.
    const int start = graph.grid().Nearest(graph.positions(), from, kSnapDistance, usable);
    if (start < 0) return false;
    const int target = graph.grid().Nearest(graph.positions(), to, std::numeric_limits<double>::infinity(), usable);
    if (target < 0) return false;
    // Has to follow BeginQuery(), which drops the previous query's links.
    AddLinks();

    const NavMeshPathFinder::Result result = finder_.Search(graph, areaMask, start, target, to);
    // With the nearest usable node 8 away from the requested point, the path is Partial even
    // though the search reached that node.
    const bool near = engine::Vector3::Distance(graph.positions()[static_cast<std::size_t>(target)], to) <= kSnapDistance;
    path.status = result.reachedTarget && near ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    finder_.Corners(graph, result.end, path.corners);
    return true;
}

std::optional<engine::Vector3> NavMeshSystem::NearestPoint(engine::Vector3 point, float maxDistance, int areaMask) {
    // NaN needs its own test, since NaN < 0 is false.
    if (!Finite(point) || std::isnan(maxDistance) || maxDistance < 0) return std::nullopt;
    // Needed though no search follows, since IsUsable() reads the carving from finder_.
    BeginQuery();
    const auto usable = [&](std::int32_t node) { return finder_.IsUsable(graph_, areaMask, node); };
    const int node = graph_.grid().Nearest(graph_.positions(), point, maxDistance, usable);
    if (node < 0) return std::nullopt;
    return graph_.positions()[static_cast<std::size_t>(node)];
}

std::vector<int> NavMeshSystem::CarvedNodes() {
    BeginQuery();
    std::vector<int> carved;
    // Walking the nodes instead of the carving lists yields a node once even where boxes overlap.
    for (int node = 0; node < graph_.NodeCount(); ++node)
        if (finder_.IsCarved(node)) carved.push_back(node);
    return carved;
}

}  // namespace platform::navigation
