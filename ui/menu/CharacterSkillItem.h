#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/economy/CharacterSkill.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Jov {

// One boost row of a character card. The row's artwork and wording are the card template's own: Set is handed
// the boost but leaves the row as the template made it.
class CharacterSkillItem : public engine::Component {
public:
    void Set(const std::string& itemId, const MAVO3::Server::Domain::Models::CharacterSkill& skill) {
        (void)itemId;
        (void)skill;
    }

    engine::Ref<engine::Image> skillImage;
    engine::Ref<engine::Text> skillNameText;
    engine::Ref<engine::Text> skillBoostPercentage;

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
