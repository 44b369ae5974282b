#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"
#include "ui/menu/BackHandlerList.h"

namespace engine {
class Button;
class PanelGroup;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
enum class SocialMediaType : int;
}

namespace Jov {

class SocialMediaFollowSelectionButton;

// The follow-us page over the main menu: one row per social-media account with its prize, and after a follow
// the description page, which a tap or the back button leaves for the base page again.
class FollowUsPanel : public JovPanel {
public:
    static constexpr float kPageFadeSeconds = 0.2f;

    void OnEnabled() override;
    void OnDisabled() override;

    // The page opens (true) or closes (false); either way the rows show the follows and the prizes as the
    // caches have them.
    void ShowFollowUsPanel(bool state);
    // A follow was reported: the description page comes in.
    void SocialMediaFollow(MAVO3::Server::Domain::Models::SocialMediaType type);
    // The back key: only while the page is visible.
    void BackButtonClick();
    // The base page's back button: the pop-up closes.
    void BackAction();

    // The page switch: the shown page group fades out, then `group` fades in (real time).
    void ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group);

    engine::Ref<engine::Button> backButton;
    engine::Ref<SocialMediaFollowSelectionButton> instagramFollowSelectionButton, twitterFollowSelectionButton;
    engine::Ref<engine::PanelGroup> basePanel, descriptionPanel;
    // The page group shown now.
    engine::Ref<engine::PanelGroup> activeCanvasGroup;

    ENGINE_COPYABLE_DECLARED;

private:
    void SetBackAction(void (FollowUsPanel::*action)());
    void BackToBasePage();
    // Marks the rows of the accounts the profile has followed.
    void MarkFollowed();
    void FillRows();
    EventHooks _hooks;
    BackKeyHooks _backKey;
};

}  // namespace Jov
