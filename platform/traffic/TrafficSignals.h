#pragma once

#include <vector>

#include "platform/traffic/TrafficIntersection.h"

namespace platform::traffic {

enum class TrafficLightPhase { Green, Yellow, Red };

// The lights of every intersection. Each intersection runs its own cycle: its approaches in order, each green
// for the green time and then yellow for the yellow time while the others are red. A phase is read off the
// clock, so a frame costs the same however many intersections there are.
class TrafficSignals {
public:
    void Reset(std::vector<TrafficIntersection> intersections, float greenTime, float yellowTime);
    void Advance(double seconds) { clock_ += seconds; }

    // Green for a waypoint outside any intersection, and for an approach its intersection does not list (so a
    // content slip never holds vehicles for good).
    TrafficLightPhase PhaseOf(int intersection, int approach) const;
    // Starts the given phase of an approach now; red starts the green of the approach after it.
    void Force(int intersection, int approach, TrafficLightPhase phase);

    std::size_t Count() const { return intersections_.size(); }

private:
    double Cycle(const TrafficIntersection& intersection) const;
    int PositionOf(const TrafficIntersection& intersection, int approach) const;

    std::vector<TrafficIntersection> intersections_;
    std::vector<double> offsets_;  // added to the clock, per intersection
    double greenTime_ = 0;
    double yellowTime_ = 0;
    double clock_ = 0;
};

}  // namespace platform::traffic
