#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Vector3.h"
#include "platform/navigation/NavMeshGraph.h"

namespace platform::navigation {

// A* over one navigation graph, with the per-query state it needs: which nodes obstacles carve, the one-way
// links of this query, and the search's costs and parents.
class NavMeshPathFinder {
public:
    // Starts a query over a graph of `nodeCount` nodes: nothing carved, no links.
    void Begin(int nodeCount);
    // A carved node counts as expanded from the start, so the search passes it by at no extra cost.
    void Carve(int node) {
        cost_[static_cast<std::size_t>(node)] = -std::numeric_limits<float>::infinity();
        touched_.push_back(node);
    }
    bool IsCarved(int node) const { return cost_[static_cast<std::size_t>(node)] == -std::numeric_limits<float>::infinity(); }
    void AddLink(int from, int to, float cost);

    // A node a path may use: not carved, its area in the mask.
    bool IsUsable(const NavMeshGraph& graph, int areaMask, int node) const {
        return !IsCarved(node) && ((static_cast<std::uint32_t>(areaMask) >> graph.areas()[static_cast<std::size_t>(node)]) & 1u);
    }

    struct Result {
        int end = -1;           // the target, or the reached node nearest to targetPoint
        bool reachedTarget = false;
    };
    // Cheapest way from start to target over usable nodes, edges and this query's links. Between nodes of equal
    // estimate the search goes on from the one reached at the greater cost (the deeper one: with a close bound
    // that walks straight down one of many equal ways instead of widening over all of them), then from the lower
    // node index; of two equally cheap ways into a node the first found stays. When the target cannot be
    // reached the path ends at the reached node nearest (straight line) to targetPoint, ties to the lower index.
    Result Search(const NavMeshGraph& graph, int areaMask, int start, int target, engine::Vector3 targetPoint);
    // The node positions from the search's start to `end`, start first; [n, n] for a path of one node.
    void Corners(const NavMeshGraph& graph, int end, std::vector<engine::Vector3>& corners) const;

private:
    // A node's search state is its cost alone, so the array the search hops around in is as small as the
    // plainest search's: +infinity not reached yet, a cost once reached, its sign set once expanded (the start's
    // 0 becomes -0), and -infinity carved.
    static bool Expanded(float cost) { return std::signbit(cost); }
    struct Link {
        std::int32_t from;
        std::int32_t to;
        float cost;
    };

    // An open-list entry: the estimate's bits above the inverted bits of the cost so far (non-negative floats
    // order like their bits), so one integer comparison orders by estimate and then deeper first; the node
    // index breaks what ties remain.
    struct Open {
        std::uint64_t order;
        std::int32_t node;
        bool operator<(const Open& other) const {
            return order < other.order || (order == other.order && node < other.node);
        }
    };
    void Push(Open entry);
    Open PopMin();

    std::vector<float> cost_;
    // The nodes whose cost this query changed: a close bound leaves most of a large graph untouched, and
    // resetting only these keeps a short query from paying for the whole graph.
    std::vector<std::int32_t> touched_;
    std::vector<std::int32_t> parent_;  // valid where cost_ is finite
    std::vector<std::uint32_t> linked_;  // query_ where a link of this query starts
    std::vector<Link> links_;
    std::vector<Open> open_;  // a 4-ary min-heap: shallower than a binary one, so fewer cache misses
    std::uint32_t query_ = 0;
    int start_ = -1;
};

}  // namespace platform::navigation
