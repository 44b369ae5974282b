#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/economy/EconomyCharacter.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace Jov {

// One driver character of the character page. A locked tile shows its lock and cannot be picked.
class CharacterSelectionButton : public engine::Component {
public:
    void Set(const MAVO3::Server::Domain::Models::EconomyCharacter& ec, bool enable);
    void SetSelected(bool state);
    // What the tile's button does.
    void Pick();

    std::string ItemId;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> backgroundImagePassive;
    engine::Ref<engine::Image> backgroundImageActive;
    engine::Ref<engine::GameObject> lockedObject;
    engine::Ref<engine::Button> selectButton;

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
