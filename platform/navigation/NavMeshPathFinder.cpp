#include "platform/navigation/NavMeshPathFinder.h"

#include <algorithm>
#include <bit>

namespace platform::navigation {

namespace {

std::uint64_t Order(float estimate, float cost) {
    return (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(estimate)) << 32) |
           static_cast<std::uint32_t>(~std::bit_cast<std::uint32_t>(cost));
}

float Distance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

void NavMeshPathFinder::Begin(int nodeCount) {
    const auto count = static_cast<std::size_t>(nodeCount);
    if (linked_.size() != count) {
        linked_.assign(count, 0);
        parent_.assign(count, -1);
        query_ = 0;
    }
    // Links are rare, so where they start is stamped with the query rather than cleared.
    if (++query_ == 0) {
        std::fill(linked_.begin(), linked_.end(), 0u);
        query_ = 1;
    }
    if (cost_.size() != count) {
        cost_.assign(count, std::numeric_limits<float>::infinity());
    } else {
        for (const std::int32_t node : touched_) cost_[static_cast<std::size_t>(node)] = std::numeric_limits<float>::infinity();
    }
    touched_.clear();
    links_.clear();
    start_ = -1;
}

void NavMeshPathFinder::AddLink(int from, int to, float cost) {
    links_.push_back({from, to, cost});
    linked_[static_cast<std::size_t>(from)] = query_;
}

void NavMeshPathFinder::Push(Open entry) {
    std::size_t i = open_.size();
    open_.push_back(entry);
    while (i > 0) {
        const std::size_t parent = (i - 1) / 4;
        if (!(entry < open_[parent])) break;
        open_[i] = open_[parent];
        i = parent;
    }
    open_[i] = entry;
}

NavMeshPathFinder::Open NavMeshPathFinder::PopMin() {
    const Open top = open_.front();
    const Open last = open_.back();
    open_.pop_back();
    const std::size_t size = open_.size();
    if (size == 0) return top;
    Open* heap = open_.data();
    std::size_t i = 0;
    while (true) {
        const std::size_t first = 4 * i + 1;
        if (first >= size) break;
        std::size_t least = first;
        if (first + 4 <= size) {
            // Full families are the rule: pick the least child without branches the keys would mispredict.
            const std::size_t a = heap[first + 1] < heap[first] ? first + 1 : first;
            const std::size_t b = heap[first + 3] < heap[first + 2] ? first + 3 : first + 2;
            least = heap[b] < heap[a] ? b : a;
        } else {
            for (std::size_t c = first + 1; c < size; ++c)
                if (heap[c] < heap[least]) least = c;
        }
        if (!(heap[least] < last)) break;
        heap[i] = heap[least];
        i = least;
    }
    heap[i] = last;
    return top;
}

NavMeshPathFinder::Result NavMeshPathFinder::Search(const NavMeshGraph& graph, int areaMask, int start, int target,
                                                    engine::Vector3 targetPoint) {
    start_ = start;
    const auto& positions = graph.positions();
    const auto& areas = graph.areas();
    const auto& arcStart = graph.arcStart();
    const auto& arcs = graph.arcs();
    const engine::Vector3 goal = positions[static_cast<std::size_t>(target)];
    const std::uint32_t mask = static_cast<std::uint32_t>(areaMask);
    const bool allAreas = mask == 0xffffffffu;
    // Edge costs are at least their length (area costs are at least 1), so the straight line never
    // overestimates; nor do the landmarks' bounds, unless this query's links open ways they never measured.
    // Both bounds are consistent, so the first expansion of a node is its cheapest.
    // When no way joins the start to the target the bound is infinite for every node the search can reach,
    // which would leave nothing to order them by; they are all expanded then anyway, by the straight line.
    const bool anyLinks = !links_.empty();
    const NavMeshLandmarks& landmarks = graph.landmarks();
    const NavMeshLandmarks::Costs& goalCosts = landmarks.Of(target);
    const bool useLandmarks =
        !anyLinks && std::isfinite(NavMeshLandmarks::LowerBound(landmarks.Of(start), goalCosts));
    const auto estimate = [&](std::int32_t node, float cost) {
        float bound = Distance(positions[static_cast<std::size_t>(node)], goal);
        if (useLandmarks) bound = std::max(bound, NavMeshLandmarks::LowerBound(landmarks.Of(node), goalCosts));
        return cost + bound;
    };

    open_.clear();
    cost_[static_cast<std::size_t>(start)] = 0;
    touched_.push_back(start);
    parent_[static_cast<std::size_t>(start)] = -1;
    Push({Order(estimate(start, 0), 0), start});

    const auto relax = [&](std::int32_t from, float fromCost, std::int32_t to, float arcCost) {
        float& known = cost_[static_cast<std::size_t>(to)];
        if (Expanded(known) || (!allAreas && !((mask >> areas[static_cast<std::size_t>(to)]) & 1u))) return;
        const float cost = fromCost + arcCost;
        if (!(cost < known)) return;
        if (known == std::numeric_limits<float>::infinity()) touched_.push_back(to);
        known = cost;
        parent_[static_cast<std::size_t>(to)] = from;
        Push({Order(estimate(to, cost), cost), to});
    };

    bool reached = false;
    while (!open_.empty()) {
        const std::int32_t node = PopMin().node;
        float& known = cost_[static_cast<std::size_t>(node)];
        if (Expanded(known)) continue;  // an older, dearer entry of a node already expanded
        const float cost = known;
        known = -cost;
        if (node == target) {
            reached = true;
            break;
        }
        const std::int32_t end = arcStart[static_cast<std::size_t>(node) + 1];
        for (std::int32_t a = arcStart[static_cast<std::size_t>(node)]; a < end; ++a) {
            const NavMeshArc& arc = arcs[static_cast<std::size_t>(a)];
            relax(node, cost, arc.target, arc.cost);
        }
        if (anyLinks && linked_[static_cast<std::size_t>(node)] == query_)
            for (const Link& link : links_)
                if (link.from == node) relax(node, cost, link.to, link.cost);
    }
    if (reached) return {target, true};

    // Every node the search could reach was expanded: the nearest of them to the target point ends the path.
    int best = start;
    double bestD2 = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < cost_.size(); ++i) {
        if (!Expanded(cost_[i]) || IsCarved(static_cast<int>(i))) continue;
        const engine::Vector3& p = positions[i];
        const double dx = double(p.x) - targetPoint.x, dy = double(p.y) - targetPoint.y, dz = double(p.z) - targetPoint.z;
        const double d2 = dx * dx + dy * dy + dz * dz;
        if (d2 < bestD2) {
            bestD2 = d2;
            best = static_cast<int>(i);
        }
    }
    return {best, false};
}

void NavMeshPathFinder::Corners(const NavMeshGraph& graph, int end, std::vector<engine::Vector3>& corners) const {
    corners.clear();
    for (std::int32_t node = end; node >= 0; node = parent_[static_cast<std::size_t>(node)])
        corners.push_back(graph.positions()[static_cast<std::size_t>(node)]);
    std::reverse(corners.begin(), corners.end());
    if (corners.size() == 1) corners.push_back(corners.front());
}

}  // namespace platform::navigation
