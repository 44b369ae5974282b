/*
 * Checks graph data for what the graph builder takes for granted: finite positions in range, area
 * numbers that fit the cost table, and edges joining two different existing nodes. Nodes are
 * checked before edges, and the first fault ends the check.
 */
#include "platform/navigation/NavMeshData.h"

#include <cmath>
#include <limits>

namespace platform::navigation {

namespace {
bool Usable(float coordinate) { return std::isfinite(coordinate) && std::fabs(coordinate) <= NavMeshData::kMaxCoordinate; }
}  // namespace

std::string NavMeshData::Validate() const {
    // Keeps the count well inside int, which the cast below and the int node indices of the edges
    // depend on.
    if (nodes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 2)) return "too many nodes";
    const int count = static_cast<int>(nodes.size());
    for (int i = 0; i < count; ++i) {
        const NavMeshNode& node = nodes[static_cast<std::size_t>(i)];
        if (!Usable(node.position.x) || !Usable(node.position.y) || !Usable(node.position.z))
            return "node " + std::to_string(i) + " has a position that is not a finite world point";
        if (node.area < 0 || node.area >= kAreaCount)
            return "node " + std::to_string(i) + " has area " + std::to_string(node.area) + ", outside 0..31";
    }
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const NavMeshEdge& edge = edges[i];
        if (edge.a < 0 || edge.a >= count || edge.b < 0 || edge.b >= count)
            return "edge " + std::to_string(i) + " names a node that does not exist";
        if (edge.a == edge.b) return "edge " + std::to_string(i) + " joins node " + std::to_string(edge.a) + " to itself";
    }
    // Data with no nodes and no edges passes too, as do duplicate edges.
    return {};
}

}  // namespace platform::navigation
