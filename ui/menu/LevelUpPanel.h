#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class GameObject;
class PanelGroup;
class Text;
}  // namespace engine

namespace Jov {

// The level-up screen: it fades itself in and then plays the level-up flip-book on its own object. The reward
// objects are the screen's artwork; what they show is filled elsewhere.
class LevelUpPanel : public JovPanel {
public:
    static constexpr float kFadeInSeconds = 0.2f;

    void OnEnabled() override;
    void OnDisabled() override;
    void ShowLevelUpPanel();

    engine::Ref<engine::PanelGroup> levelUpPanel;
    engine::Ref<engine::PanelGroup> levelUpPopupPanel;
    engine::Ref<engine::GameObject> diamondObject;
    engine::Ref<engine::Text> diamondCountText;
    engine::Ref<engine::GameObject> talentObject;
    engine::Ref<engine::Text> talentCountText;

    ENGINE_COPYABLE_DECLARED;

private:
    EventHooks _hooks;
};

}  // namespace Jov
