#pragma once

#include "engine/math/Color.h"
#include "models/economy/CharacterClassType.h"

namespace Jov::Helper {

class CharacterClassColorHelper {
public:
    // The class colour, opaque; white for None and for values that name no class.
    static engine::Color GetClassColor(MAVO3::Server::Domain::Models::CharacterClassType characterClassType);
};

}  // namespace Jov::Helper
