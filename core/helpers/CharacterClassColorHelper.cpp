/*
 * Turns a character class into a colour in two steps: a switch picks the class's colour code from
 * GameConst, then the code is parsed over a white default. No state is kept between calls.
 */
#include "core/helpers/CharacterClassColorHelper.h"

#include "core/constants/GameConst.h"

namespace Jov::Helper {

using MAVO3::Server::Domain::Models::CharacterClassType;

engine::Color CharacterClassColorHelper::GetClassColor(CharacterClassType characterClassType) {
    // Stays null when no case matches, which is what later skips the parsing.
    const char* code = nullptr;
    switch (characterClassType) {
        case CharacterClassType::Common: code = GameConst::CLASS_COMMON_COLOR_CODE; break;
        case CharacterClassType::Rare: code = GameConst::CLASS_RARE_COLOR_CODE; break;
        case CharacterClassType::Epic: code = GameConst::CLASS_EPIC_COLOR_CODE; break;
        case CharacterClassType::Legendary: code = GameConst::CLASS_LEGENDARY_COLOR_CODE; break;
        case CharacterClassType::Exclusive: code = GameConst::CLASS_EXCLUSIVE_COLOR_CODE; break;
        case CharacterClassType::Heroic: code = GameConst::CLASS_HEROIC_COLOR_CODE; break;
        case CharacterClassType::VIP: code = GameConst::CLASS_VIP_COLOR_CODE; break;
        default: break;
    }
    // White must be set before the parse, since it is the answer when there is no code.
    engine::Color color = engine::Color::white();
    if (code) engine::Color::TryParseHtmlString(code, color);
    return color;
}

}  // namespace Jov::Helper
