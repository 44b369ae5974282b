/*
 * Supplies the copy definition for a skill row's image and two texts.
 */
#include "ui/menu/CharacterSkillItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(CharacterSkillItem, engine::Component, skillImage, skillNameText, skillBoostPercentage);

}  // namespace Jov
