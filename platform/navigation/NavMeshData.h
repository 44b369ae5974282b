#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace platform::navigation {

struct NavMeshNode {
    engine::Vector3 position;
    int area = 0;  // 0..31, the bit of an area mask that admits it
};

// Undirected: a path may take it either way.
struct NavMeshEdge {
    int a = 0;
    int b = 0;
};

// A navigation graph as content describes it: the walkable points and the ways between them.
struct NavMeshData {
    static constexpr int kAreaCount = 32;
    // Farther out than this a coordinate is a content fault, and path costs could overflow.
    static constexpr float kMaxCoordinate = 1e9f;

    std::vector<NavMeshNode> nodes;
    std::vector<NavMeshEdge> edges;

    // Empty when the data can be used; otherwise the first fault found, for the error line.
    std::string Validate() const;
};

}  // namespace platform::navigation
