#pragma once

#include <string>
#include <utility>

#include "engine/Object.h"

namespace Jov {

// The trailer table asset that the truck spawn points read. Its entries come with the trailers.
class TrailerData : public engine::Object {
public:
    explicit TrailerData(std::string name = {}) : Object(std::move(name)) {}
};

}  // namespace Jov
