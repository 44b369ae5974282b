#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// The parent of a collectable world diamond (its collider is tagged "diamond"). Once collected, the local
// preference "diamond" followed by `id` holds 1.
class DiamondKeeper : public engine::Component {
public:
    static constexpr const char* kTag = "diamond";
    static constexpr const char* kPreferencePrefix = "diamond";

    std::string id;

    ENGINE_COPYABLE(engine::Component, id);
};

}  // namespace Jov
