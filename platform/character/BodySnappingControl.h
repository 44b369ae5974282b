#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"

namespace platform::character {

// Sits on a character's body and knows its bones, so attachments can be snapped to them.
class BodySnappingControl : public engine::Component {
public:
    // The bone at that path of names below the body ("Hips/Spine/RightHand"), or none.
    engine::GameObject* Bone(std::string_view path) const { return gameObject().ChildNamed(path); }

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace platform::character
