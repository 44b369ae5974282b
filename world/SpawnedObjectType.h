#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// How large a world-content trigger volume is; the on-foot character reports entering it by this size.
enum class SpawnedType { bigArea = 0, smallArea = 1, xSmallArea = 2 };

// Marks a trigger volume of the world content with its size.
class SpawnedObjectType : public engine::Component {
public:
    SpawnedType spawnedType = SpawnedType::bigArea;
    // A label for whoever lays out the scene; the game does not read it.
    std::string spawnedName;

    ENGINE_COPYABLE(engine::Component, spawnedType, spawnedName);
};

}  // namespace Jov
