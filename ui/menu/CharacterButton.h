#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/economy/EconomyCharacter.h"
#include "models/economy/EconomyItem.h"
#include "models/inventory/InventoryCharacter.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Jov {

class CharacterSkillItem;

// One card of the character page: the front shows the character's picture, class and name; the back, turned to
// while the card is the one shown, shows the details. Clicking the front flips the card and shows its details.
class CharacterButton : public engine::Component {
public:
    using Entry = MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyCharacter>;

    // The character a catalogue entry sells (its first item), or none.
    static const MAVO3::Server::Domain::Models::EconomyCharacter* CharacterOf(const Entry& entry);

    void Set(const Entry& entry);
    // The catalogue entry of an owned character, plus its full-body picture; announces the owned instance.
    void Set(const MAVO3::Server::Domain::Models::InventoryCharacter& iv);
    // True shows the back (the shine stops); false the front, its class badge shining when the card is on screen.
    void SetActiveBackground(bool state);

    void OnDisabled() override;

    std::string ItemId;
    engine::Ref<engine::Image> frontImage;
    engine::Ref<engine::Image> frontHoverImage;
    engine::Ref<engine::Text> characterLevelText;
    engine::Ref<engine::Image> frontCharacterLevelBackground;
    engine::Ref<engine::Image> frontCharacterLevelBackgroundFrame;
    engine::Ref<engine::Image> frontCharacterLevelBackgroundLight;
    engine::Ref<engine::Image> frontCharacterImage;
    engine::Ref<engine::Text> characterNameText;
    engine::Ref<engine::Button> frontSelectButton;
    engine::Ref<engine::Image> backImage;
    engine::Ref<engine::Image> backCharacterLevelBackground;
    engine::Ref<engine::Image> backCharacterImage;
    engine::Ref<CharacterSkillItem> characterSkillTemplate;
    engine::Ref<engine::Transform> characterSkillContentParent;
    std::vector<engine::Ref<CharacterSkillItem>> characterSkillItemList;

    ENGINE_COPYABLE_DECLARED;

private:
    void SetSkills(const MAVO3::Server::Domain::Models::EconomyCharacter& character);
    void FlipAndShow();
};

}  // namespace Jov
