#pragma once

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/economy/EconomyCharacter.h"
#include "models/economy/EconomyItem.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Jov {

class CharacterSelectionButton;

// The driver-character page of profile creation. A pick announces the character's item id, which the profile
// under creation and the showroom both take from the event; confirming goes back to the creation hub.
class CharacterSelectionPanel : public JovPanel {
public:
    using EconomyCharacterEntry =
        MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyCharacter>;

    // The group is set by the scene.
    void OnCreated() override {}
    void OnEnabled() override;
    void OnDisabled() override;

    // Makes or reuses one tile per character, in order, and hides the tiles left over.
    void SetCharacters(const std::vector<MAVO3::Server::Domain::Models::EconomyCharacter>& characters, bool enable);
    // Picks through the tile showing that character, as its button does; false when no shown, enabled tile
    // shows it.
    bool PickCharacter(const std::string& itemId);
    void CharacterSelected(const std::string& itemId);

    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Image> confirmButtonFilter;
    engine::Ref<engine::GameObject> confirmButtonEffect;
    engine::Ref<CharacterSelectionButton> characterSelectionButton;
    engine::Ref<engine::Transform> characterSelectionButtonContentParent;
    std::vector<engine::Ref<CharacterSelectionButton>> characterSelectionButtonList;
    std::vector<EconomyCharacterEntry> economyCreateCharacterList;
    std::vector<EconomyCharacterEntry> economyCharacterList;
    // The character picked last; empty before the first pick.
    std::string pickedItemId;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnShowCharacterSelectionPanel() {}
    void Confirm();
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
