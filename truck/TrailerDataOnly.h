#pragma once

#include <string>
#include <utility>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"

namespace Jov {

// One trailer of the trailer table: its template and its picture.
class TrailerDataOnly : public engine::Object {
public:
    explicit TrailerDataOnly(std::string name = {}) : Object(std::move(name)) {}

    engine::Ref<engine::Template> Trailer;
    engine::Ref<engine::Sprite> TrailerImg;
};

}  // namespace Jov
