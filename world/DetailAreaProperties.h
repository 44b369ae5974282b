#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// On a flat detail area: its trigger box's width and depth, world units, before the quality factor.
class DetailAreaProperties : public engine::Component {
public:
    // The tags of the detail areas that show their first child while the truck or the character is inside.
    static constexpr const char* kTag = "detailArea";
    static constexpr const char* kExtraSmallTag = "detailAreaExtraSmall";

    float colliderSize = 100;

    ENGINE_COPYABLE(engine::Component, colliderSize);
};

}  // namespace Jov
