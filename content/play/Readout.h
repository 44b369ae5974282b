#pragma once

#include <string>
#include <vector>

namespace content::play {

// One part of what the player sees, as the script runner prints it. The runner takes every readout's lines once
// per look, in the order it lists them; a readout keeps what it told last, so it gives only what changed.
class Readout {
public:
    virtual ~Readout() = default;

    // The lines since the last call, in the order they came.
    virtual std::vector<std::string> TakeLines() = 0;

protected:
    Readout() = default;
    Readout(const Readout&) = default;
    Readout& operator=(const Readout&) = default;
};

}  // namespace content::play
