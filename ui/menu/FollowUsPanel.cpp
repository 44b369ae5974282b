/*
 * Switches between the base page and the description page and keeps the back button matched to the
 * page in view. ShowFollowUsPanel sets the closing action and refreshes both account rows from the
 * cached profile and content; a reported follow brings in the description page and points the back
 * button at the base page instead. Going back raises the ShowFollowUsPanel event, which returns
 * through this panel's own hook. The back key fires the same button, so it follows whichever
 * action is set.
 */
#include "ui/menu/FollowUsPanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "models/content/ContentSocialMediaFollow.h"
#include "models/content/SocialMediaFollowRule.h"
#include "models/profile/ProfileSocialMedia.h"
#include "models/profile/ProfileSocialMediaData.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/SubPanelFade.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/SocialMediaFollowSelectionButton.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(FollowUsPanel, JovPanel, backButton, instagramFollowSelectionButton,
                       twitterFollowSelectionButton, basePanel, descriptionPanel, activeCanvasGroup);

// BackAction closes the page with its own fade time, so this keeps it equal to the time of a page
// switch.
static_assert(FollowUsPanel::kPageFadeSeconds == SubPanelFade::kFadeSeconds);

void FollowUsPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowFollowUsPanel, {this, &FollowUsPanel::ShowFollowUsPanel});
    _hooks.Add(Events::UIMenu::SocialMediaFollow, {this, &FollowUsPanel::SocialMediaFollow});
    _backKey.Add(UIManagerMenu::OnEscapeButton, {this, &FollowUsPanel::BackButtonClick});
}

void FollowUsPanel::OnDisabled() {
    _hooks.RemoveAll();
    _backKey.RemoveAll();
    // The back button's action is replaced with each page the panel shows, not added on enabling.
    if (backButton) backButton->onClick.RemoveAllListeners();
}

void FollowUsPanel::ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group) { SubPanelFade::Switch(this, group); }

void FollowUsPanel::SetBackAction(void (FollowUsPanel::*action)()) {
    if (!backButton) return;
    // Clearing first keeps one action on the button; otherwise a click on the description page
    // would run the closing action as well as the return.
    backButton->onClick.RemoveAllListeners();
    backButton->onClick.AddListener({this, action});
}

void FollowUsPanel::ShowFollowUsPanel(bool state) {
    SetBackAction(&FollowUsPanel::BackAction);
    if (state) {
        ShowPanelWithFade(basePanel);
        if (auto* animation = basePanel ? basePanel->gameObject().Get<engine::TweenAnimation>() : nullptr) {
            animation->Rewind();
            animation->Restart();
        }
    }
    MarkFollowed();
    FillRows();
}

// Every entry of the follow list counts: one for another account, or one not followed, is passed over, so an
// account followed after it still shows its tick and cannot be followed (and rewarded) again.
void FollowUsPanel::MarkFollowed() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& follows = backend ? backend->pfProfile.profileSocialMedia : nullptr;
    if (!follows || !follows->ProfileSocialMediaDataList) return;
    for (const auto& entry : *follows->ProfileSocialMediaDataList) {
        // Ticks are only ever set here: an entry with IsFollow false does not clear a row already
        // marked.
        if (!entry || !entry->IsFollow) continue;
        if (entry->SocialMediaType == M::SocialMediaType::Instagram && instagramFollowSelectionButton)
            instagramFollowSelectionButton->SetFollowState(true);
        else if (entry->SocialMediaType == M::SocialMediaType::Twitter && twitterFollowSelectionButton)
            twitterFollowSelectionButton->SetFollowState(true);
    }
}

void FollowUsPanel::FillRows() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& content = backend ? backend->pfContent.contentSocialMediaFollow : nullptr;
    if (!content || !content->socialMediaFollowRuleList) return;
    // The first rule for each account wins: with Instagram, Twitter, Instagram the third is
    // skipped. A flag is set even when its button is missing.
    bool instagram = false, twitter = false;
    for (const auto& rule : *content->socialMediaFollowRuleList) {
        if (!rule) continue;
        if (rule->SocialMediaType == M::SocialMediaType::Instagram && !instagram) {
            instagram = true;
            if (instagramFollowSelectionButton) instagramFollowSelectionButton->Set(rule);
        } else if (rule->SocialMediaType == M::SocialMediaType::Twitter && !twitter) {
            twitter = true;
            if (twitterFollowSelectionButton) twitterFollowSelectionButton->Set(rule);
        }
    }
}

void FollowUsPanel::SocialMediaFollow(M::SocialMediaType) {
    ShowPanelWithFade(descriptionPanel);
    SetBackAction(&FollowUsPanel::BackToBasePage);
}

void FollowUsPanel::BackToBasePage() { Events::UIMenu::ShowFollowUsPanel.Call(true); }

void FollowUsPanel::BackAction() {
    // With false, this panel's handler only resets the back action and refreshes the rows; the
    // fade that follows is what hides the page.
    Events::UIMenu::ShowFollowUsPanel.Call(false);
    PanelActivator::DeActivePanelWithFade(basePanel, kPageFadeSeconds, 0);
}

void FollowUsPanel::BackButtonClick() {
    // The key does nothing while the panel is fully transparent; at any other opacity, mid-fade
    // included, it acts.
    if (!canvasGroup || canvasGroup->opacity() == 0.f) return;
    if (UIManagerMenu::Instance) UIManagerMenu::Instance->lastPanel = MainMenuPanel::kMainMenu;
    // Runs the listener SetBackAction left on the button: closing from the base page, returning
    // from the description page.
    if (backButton) backButton->Fire();
}

}  // namespace Jov
