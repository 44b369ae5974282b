#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/resources/Sprite.h"

namespace Jov {

// A data asset listing sprites to keep out of the atlas swap. Nothing reads it yet.
class Atlas_Ingore_Image : public engine::Object {
public:
    explicit Atlas_Ingore_Image(std::string name = {}) : Object(std::move(name)) {}

    std::vector<engine::Ref<engine::Sprite>> Sprites;
};

}  // namespace Jov
