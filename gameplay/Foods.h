#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/resources/Sprite.h"

namespace Jov {

// One food the market sells.
struct Foods {
    int ID = 0;
    engine::Ref<engine::Sprite> IMG;
    std::string Name;
    int Price = 0;
    // How much of the hunger it takes away.
    int hungryPower = 0;
};

}  // namespace Jov
