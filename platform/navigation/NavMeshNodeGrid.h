#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Vector3.h"

namespace platform::navigation {

// Buckets the nodes of a graph by a square grid over the ground plane (x, z), so that nearest-node look-ups
// and box queries touch a few cells instead of every node. Heights only count in the distances.
class NavMeshNodeGrid {
public:
    void Build(const std::vector<engine::Vector3>& positions);

    // The node nearest to `point` (straight-line distance) that is at most maxDistance away and for which
    // usable(index) holds; ties go to the lower index. -1 when there is none. maxDistance may be infinite.
    template <class Usable>
    int Nearest(const std::vector<engine::Vector3>& positions, engine::Vector3 point, double maxDistance,
                const Usable& usable) const;

    // Calls visit(index) for every node in a cell that meets the ground rectangle [minX, maxX] × [minZ, maxZ]:
    // a superset of the nodes inside it.
    template <class Visit>
    void ForEachNear(double minX, double maxX, double minZ, double maxZ, const Visit& visit) const;

private:
    std::int64_t CellX(double x) const { return ClampCell(std::floor((x - minX_) / cell_)); }
    std::int64_t CellZ(double z) const { return ClampCell(std::floor((z - minZ_) / cell_)); }
    // Far outside the grid every cell index is as good as another; clamping keeps the ring arithmetic in range.
    static std::int64_t ClampCell(double c) {
        constexpr double kFar = 1e12;
        return static_cast<std::int64_t>(std::clamp(c, -kFar, kFar));
    }
    template <class Visit>
    void VisitCell(std::int64_t x, std::int64_t z, const Visit& visit) const {
        if (x < 0 || z < 0 || x >= cellsX_ || z >= cellsZ_) return;
        const std::size_t cell = static_cast<std::size_t>(z * cellsX_ + x);
        for (std::int32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) visit(cellNodes_[static_cast<std::size_t>(i)]);
    }

    double minX_ = 0;
    double minZ_ = 0;
    double cell_ = 1;
    std::int64_t cellsX_ = 0;
    std::int64_t cellsZ_ = 0;
    std::vector<std::int32_t> cellStart_;  // cell c holds cellNodes_[cellStart_[c] .. cellStart_[c + 1])
    std::vector<std::int32_t> cellNodes_;  // ascending node index within each cell
};

template <class Usable>
int NavMeshNodeGrid::Nearest(const std::vector<engine::Vector3>& positions, engine::Vector3 point,
                             double maxDistance, const Usable& usable) const {
    if (cellsX_ == 0 || !std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return -1;
    const double limit2 = maxDistance * maxDistance;
    int best = -1;
    double bestD2 = std::numeric_limits<double>::infinity();
    const auto consider = [&](std::int32_t i) {
        const engine::Vector3& p = positions[static_cast<std::size_t>(i)];
        const double dx = double(p.x) - point.x, dy = double(p.y) - point.y, dz = double(p.z) - point.z;
        const double d2 = dx * dx + dy * dy + dz * dz;
        if (d2 > limit2 || d2 > bestD2 || (d2 == bestD2 && i > best)) return;
        if (!usable(i)) return;
        best = i;
        bestD2 = d2;
    };

    const std::int64_t cx = CellX(point.x), cz = CellZ(point.z);
    // Rings of cells around the point's cell, from the first that meets the grid to the last that can.
    const std::int64_t first = std::max({std::int64_t{0}, -cx, cx - (cellsX_ - 1), -cz, cz - (cellsZ_ - 1)});
    const std::int64_t last = std::max({cx, cellsX_ - 1 - cx, cz, cellsZ_ - 1 - cz});
    for (std::int64_t r = first; r <= last; ++r) {
        if (r > 0) {
            // Every node of ring r lies outside the block of rings below it, which holds the point: no node of
            // this ring or beyond is nearer than that block's edge.
            const double inner = static_cast<double>(r - 1);
            const double edge = std::min({point.x - (minX_ + (cx - inner) * cell_), (minX_ + (cx + inner + 1) * cell_) - point.x,
                                          point.z - (minZ_ + (cz - inner) * cell_), (minZ_ + (cz + inner + 1) * cell_) - point.z});
            const double bound = std::max(edge, 0.0);
            if (bound * bound > std::min(bestD2, limit2)) break;
        }
        if (r == 0) {
            VisitCell(cx, cz, consider);
            continue;
        }
        const std::int64_t x0 = std::max(cx - r, std::int64_t{0}), x1 = std::min(cx + r, cellsX_ - 1);
        for (std::int64_t x = x0; x <= x1; ++x) {
            VisitCell(x, cz - r, consider);
            VisitCell(x, cz + r, consider);
        }
        const std::int64_t z0 = std::max(cz - r + 1, std::int64_t{0}), z1 = std::min(cz + r - 1, cellsZ_ - 1);
        for (std::int64_t z = z0; z <= z1; ++z) {
            VisitCell(cx - r, z, consider);
            VisitCell(cx + r, z, consider);
        }
    }
    return best;
}

template <class Visit>
void NavMeshNodeGrid::ForEachNear(double minX, double maxX, double minZ, double maxZ, const Visit& visit) const {
    if (cellsX_ == 0 || !(minX <= maxX) || !(minZ <= maxZ) || !std::isfinite(minX + maxX + minZ + maxZ)) return;
    const std::int64_t x0 = std::max(CellX(minX), std::int64_t{0}), x1 = std::min(CellX(maxX), cellsX_ - 1);
    const std::int64_t z0 = std::max(CellZ(minZ), std::int64_t{0}), z1 = std::min(CellZ(maxZ), cellsZ_ - 1);
    for (std::int64_t z = z0; z <= z1; ++z)
        for (std::int64_t x = x0; x <= x1; ++x) VisitCell(x, z, visit);
}

}  // namespace platform::navigation
