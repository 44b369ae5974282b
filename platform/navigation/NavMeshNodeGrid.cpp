/*
 * Sorts nodes into square ground cells held in one array, where cellStart_ marks the beginning of
 * each cell's slice. Build finds the bounds, picks a cell size, then counts, sums and fills. Only
 * node indices are kept, so Nearest must be given the same positions as Build.
 */
#include "platform/navigation/NavMeshNodeGrid.h"

namespace platform::navigation {

void NavMeshNodeGrid::Build(const std::vector<engine::Vector3>& positions) {
    cellStart_.clear();
    cellNodes_.clear();
    // Zero cells is what the look-ups test to return early on an empty grid.
    cellsX_ = cellsZ_ = 0;
    if (positions.empty()) return;

    double maxX = positions.front().x, maxZ = positions.front().z;
    minX_ = maxX;
    minZ_ = maxZ;
    for (const engine::Vector3& p : positions) {
        minX_ = std::min(minX_, double(p.x));
        maxX = std::max(maxX, double(p.x));
        minZ_ = std::min(minZ_, double(p.z));
        maxZ = std::max(maxZ, double(p.z));
    }
    // About two nodes to a cell on an even spread; a line or a point of nodes gets a cell that still splits it.
    const double width = maxX - minX_, depth = maxZ - minZ_;
    const double perCell = 2;
    const double count = static_cast<double>(positions.size());
    // 200 nodes over 100 × 100 give a cell of sqrt(10000 × 2 / 200) = 10.
    cell_ = std::sqrt(width * depth * perCell / count);
    // Nodes on a line along x or z cover no area, so the length is divided instead: 50 nodes over
    // 100 give a cell of 4.
    if (!(cell_ > 0)) cell_ = std::max(width, depth) * perCell / count;
    if (!(cell_ > 0)) cell_ = 1;
    // A lopsided spread must not make more cells than a few per node.
    const double maxCells = 4 * count + 16;
    while ((std::floor(width / cell_) + 1) * (std::floor(depth / cell_) + 1) > maxCells) cell_ *= 2;
    cellsX_ = static_cast<std::int64_t>(std::floor(width / cell_)) + 1;
    cellsZ_ = static_cast<std::int64_t>(std::floor(depth / cell_)) + 1;

    const std::size_t cells = static_cast<std::size_t>(cellsX_ * cellsZ_);
    std::vector<std::int32_t> cellOf(positions.size());
    cellStart_.assign(cells + 1, 0);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // An index past the last column would count as a cell of the next row.
        const std::int64_t x = std::min(CellX(positions[i].x), cellsX_ - 1);
        const std::int64_t z = std::min(CellZ(positions[i].z), cellsZ_ - 1);
        cellOf[i] = static_cast<std::int32_t>(z * cellsX_ + x);
        ++cellStart_[static_cast<std::size_t>(cellOf[i]) + 1];
    }
    for (std::size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    cellNodes_.resize(positions.size());
    std::vector<std::int32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < positions.size(); ++i)
        cellNodes_[static_cast<std::size_t>(fill[static_cast<std::size_t>(cellOf[i])]++)] = static_cast<std::int32_t>(i);
}

}  // namespace platform::navigation
