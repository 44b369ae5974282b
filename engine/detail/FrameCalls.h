#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

namespace detail {

struct FrameListEntry;

// Runs one recurring call for the entries of a frame list from `first` on, for as long as they belong to the
// runner's component type, and returns where the next type begins. Components of one type made together sit
// together in the lists, so most of a frame is a few tight loops that call each type's own override directly
// instead of one virtual call per component.
using FrameRun = std::size_t (*)(const std::vector<FrameListEntry>& list, std::size_t first, std::int64_t frame);

// One component in one of the frame lists, with the runner of its type.
struct FrameListEntry {
    Component* component;
    FrameRun run;
};

// The runners of a component type's three recurring calls.
struct RecurringCalls {
    FrameRun frame;
    FrameRun physicsStep;
    FrameRun afterFrame;
};

// Logs the exception being handled, thrown by a recurring call of the component: a failing hook is logged and
// the frame goes on.
void ReportHookFailure(Component* component);

}  // namespace detail
}  // namespace engine
