#pragma once

#include <stdexcept>

namespace Jov {

// Why a spawn's task failed: a template that is not there or could not be copied. The awaiting walk ends with
// it; a spawn nobody awaits has it written to the log.
class SpawnFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Jov
