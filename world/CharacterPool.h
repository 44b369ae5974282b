#pragma once

#include <string>

#include "engine/Ref.h"
#include "gameplay/CharacterItem.h"

namespace Jov {

// A spawned on-foot character: its catalogue item id and the component on the character's root object.
struct CharacterPool {
    std::string ItemId;
    engine::Ref<CharacterItem> CP;
};

}  // namespace Jov
