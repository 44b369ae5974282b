/*
 * Computes light phases from one shared clock plus an offset per intersection, storing no current
 * phase. Reset sets the timing and zeroes the clock and offsets, PhaseOf derives a phase on
 * demand, and Force shifts one intersection's offset, leaving the others alone.
 */
#include "platform/traffic/TrafficSignals.h"

#include <algorithm>
#include <cmath>

namespace platform::traffic {

void TrafficSignals::Reset(std::vector<TrafficIntersection> intersections, float greenTime, float yellowTime) {
    intersections_ = std::move(intersections);
    offsets_.assign(intersections_.size(), 0.0);
    greenTime_ = std::max(0.0f, greenTime);
    yellowTime_ = std::max(0.0f, yellowTime);
    clock_ = 0;
}

double TrafficSignals::Cycle(const TrafficIntersection& intersection) const {
    return static_cast<double>(intersection.approaches.size()) * (greenTime_ + yellowTime_);
}

// The approach's place in the list fixes its turn in the cycle; a duplicate takes the first place.
int TrafficSignals::PositionOf(const TrafficIntersection& intersection, int approach) const {
    for (std::size_t i = 0; i < intersection.approaches.size(); ++i)
        if (intersection.approaches[i] == approach) return static_cast<int>(i);
    return -1;
}

TrafficLightPhase TrafficSignals::PhaseOf(int intersection, int approach) const {
    if (intersection < 0 || intersection >= static_cast<int>(intersections_.size())) return TrafficLightPhase::Green;
    const TrafficIntersection& junction = intersections_[static_cast<std::size_t>(intersection)];
    const int position = PositionOf(junction, approach);
    const double cycle = Cycle(junction);
    // A zero cycle must stop here: fmod would give NaN, which fails every comparison below and
    // reads as Yellow.
    if (position < 0 || cycle <= 0) return TrafficLightPhase::Green;
    const double t = std::fmod(clock_ + offsets_[static_cast<std::size_t>(intersection)], cycle);
    const double turn = greenTime_ + yellowTime_;
    // With two approaches, green 10 and yellow 2, t = 11 gives 11 for the first (Yellow) and -1
    // for the second (Red).
    const double into = t - position * turn;
    if (into < 0 || into >= turn) return TrafficLightPhase::Red;
    return into < greenTime_ ? TrafficLightPhase::Green : TrafficLightPhase::Yellow;
}

void TrafficSignals::Force(int intersection, int approach, TrafficLightPhase phase) {
    if (intersection < 0 || intersection >= static_cast<int>(intersections_.size())) return;
    const TrafficIntersection& junction = intersections_[static_cast<std::size_t>(intersection)];
    int position = PositionOf(junction, approach);
    const double cycle = Cycle(junction);
    if (position < 0 || cycle <= 0) return;
    const double turn = greenTime_ + yellowTime_;
    double start = position * turn;
    if (phase == TrafficLightPhase::Yellow) start += greenTime_;
    // The modulo wraps the last approach to the first one's green.
    if (phase == TrafficLightPhase::Red) start = ((position + 1) % static_cast<int>(junction.approaches.size())) * turn;
    // The clock plus the offset reads `start` now.
    offsets_[static_cast<std::size_t>(intersection)] = start - std::fmod(clock_, cycle);
    // A whole cycle more keeps the offset from being negative without changing the phase.
    if (offsets_[static_cast<std::size_t>(intersection)] < 0) offsets_[static_cast<std::size_t>(intersection)] += cycle;
}

}  // namespace platform::traffic
