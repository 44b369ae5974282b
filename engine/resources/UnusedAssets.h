#pragma once

#include "engine/Operation.h"

namespace engine {

// Asks the engine to drop assets nothing refers to any more. Streamed assets are released explicitly and
// built-in ones live for the run, so there is nothing to drop: the operation only completes, next frame, as a
// real sweep would. Garbage collection has nothing to collect.
class UnusedAssets {
public:
    static Operation Free();
    static void CollectGarbage() {}
    // How many sweeps this run asked for.
    static int FreeCount();
};

}  // namespace engine
