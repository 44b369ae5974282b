#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Transform;
}

namespace Jov {

class AchievementItem;

// The profile's achievements page: every achievement of the title content in its order, lit for those the
// player has reached. It reads the profile and never changes it.
class AchievementsPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    // Rebuilds the list; the argument says only which tab asked.
    void ShowAchievementsPanel(bool);

    engine::Ref<AchievementItem> achievementTemplate;
    engine::Ref<engine::Transform> achievementContentParent;
    std::vector<engine::Ref<AchievementItem>> achievementItemList;

    ENGINE_COPYABLE_DECLARED;

private:
    EventHooks _hooks;
};

}  // namespace Jov
