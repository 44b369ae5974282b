#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct AchievementData;
}

namespace Jov {

// One achievement of the achievements page: its icon, name and description, lit once the player has reached it.
class AchievementItem : public engine::Component {
public:
    void Set(const MAVO3::Server::Domain::Models::AchievementData& data, bool isOwn);

    // The achievement type's name, which also names the item's object and its sprite and text keys.
    std::string ItemId;
    engine::Ref<engine::Image> achievementImagePassiveBackground, achievementImageActiveBackground,
        achievementImageActive, achievementNameBackground;
    engine::Ref<engine::Text> achievementNameText;
    engine::Ref<engine::Image> achievementExplanationBackground;
    engine::Ref<engine::Text> achievementExplanationText;
    engine::Ref<engine::Image> filter;

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
