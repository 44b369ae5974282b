/*
 * Joins pieces of graph data into one set of arrays, with each node's ways out stored as a slice
 * of a single arc array. Build fills positions and areas first because Cost reads them while the
 * arcs are made; the grid and landmarks come last, from the finished arrays. Arc costs are fixed
 * at that point, so new area costs need another Build.
 */
#include "platform/navigation/NavMeshGraph.h"

namespace platform::navigation {

void NavMeshGraph::Build(const std::vector<const NavMeshData*>& pieces, const NavMeshAreaCosts& areaCosts) {
    areaCosts_ = areaCosts;
    positions_.clear();
    areas_.clear();
    std::size_t edgeCount = 0;
    for (const NavMeshData* piece : pieces) {
        for (const NavMeshNode& node : piece->nodes) {
            positions_.push_back(node.position);
            areas_.push_back(static_cast<std::uint8_t>(node.area));
        }
        edgeCount += piece->edges.size();
    }

    // Each undirected edge becomes an arc either way; a node's arcs keep the order its edges were given in.
    std::vector<std::pair<std::int32_t, std::int32_t>> ends;
    ends.reserve(edgeCount);
    std::int32_t offset = 0;
    for (const NavMeshData* piece : pieces) {
        // Edges number nodes within their own piece: after a first piece of 10 nodes, edge 0-3 of
        // the second becomes 10-13.
        for (const NavMeshEdge& edge : piece->edges) ends.emplace_back(offset + edge.a, offset + edge.b);
        offset += static_cast<std::int32_t>(piece->nodes.size());
    }
    arcStart_.assign(positions_.size() + 1, 0);
    for (const auto& [a, b] : ends) {
        // Counting one slot to the right lets the running sum give start offsets: nodes with 1, 2
        // and 1 arcs yield 0, 1, 3, 4.
        ++arcStart_[static_cast<std::size_t>(a) + 1];
        ++arcStart_[static_cast<std::size_t>(b) + 1];
    }
    for (std::size_t i = 0; i < positions_.size(); ++i) arcStart_[i + 1] += arcStart_[i];
    arcs_.resize(static_cast<std::size_t>(arcStart_.back()));
    std::vector<std::int32_t> fill(arcStart_.begin(), arcStart_.end() - 1);
    for (const auto& [a, b] : ends) {
        const float cost = Cost(a, b);
        arcs_[static_cast<std::size_t>(fill[static_cast<std::size_t>(a)]++)] = {b, cost};
        arcs_[static_cast<std::size_t>(fill[static_cast<std::size_t>(b)]++)] = {a, cost};
    }
    grid_.Build(positions_);
    landmarks_.Build(arcStart_, arcs_, positions_.size());
}

float NavMeshGraph::Cost(int a, int b) const {
    const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
    const float length = engine::Vector3::Distance(positions_[ua], positions_[ub]);
    // For example, 10 m between areas costing 1 and 3 comes to 10 × 4 × 0.5 = 20.
    return length * (areaCosts_[areas_[ua]] + areaCosts_[areas_[ub]]) * 0.5f;
}

}  // namespace platform::navigation
