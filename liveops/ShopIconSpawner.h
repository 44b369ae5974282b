#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// Puts a shop's world icon in place: the built-in template "Misc/" + iconNameToSpawn, made at the spawner's
// position, unturned, under the spawner.
class ShopIconSpawner : public engine::Component {
public:
    void OnCreated() override;

    static constexpr const char* kFolder = "Misc/";

    std::string iconNameToSpawn;

    ENGINE_COPYABLE(engine::Component, iconNameToSpawn);
};

}  // namespace Jov
