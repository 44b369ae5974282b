#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class RichText;
class Text;
}  // namespace engine

namespace Jov {

struct LeaderBoardMember;

// One row of a leaderboard: rank, name and value, lit when it is the player's own.
class LeaderboardItem : public engine::Component {
public:
    // `leaderboardName` picks the value's unit: "selfworth", "experience", "drift", "jump" or "speed".
    void Set(const LeaderBoardMember& member, const std::string& leaderboardName);

    // "$1,234,567" for the company worth, "1500 Exp" for experience, and so on; a plain number for an unknown
    // board.
    static std::string ValueText(int statValue, const std::string& leaderboardName);

    std::string ItemId;
    engine::Ref<engine::Image> PassiveBackground, ActiveBackground, ImageActive, NameBackground;
    engine::Ref<engine::RichText> NameText;
    engine::Ref<engine::Image> ExplanationBackground;
    engine::Ref<engine::Text> ExplanationText;
    engine::Ref<engine::Image> filter;
    engine::Ref<engine::Text> rankNumber;
    engine::Ref<engine::Image> playerAvatar;

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
