/*
 * Runs the pause menu: it opens on the base page, swaps pages by fades, and leaves either back to
 * the drive or to the main menu. One page at a time is recorded in activeCanvasGroup, and a swap
 * fades that page out, then records and fades in the next one from the completion callback. The
 * back strip and the quit confirmation fade separately from the pages. The fades started here pass
 * through Counted, so SwitchUnderWay can tell when the menu has settled. Settings pages are filled
 * and saved by listeners of the events raised here.
 */
#include "ui/gameplay/PausePanel.h"

#include <utility>

#include "backend/PF_Profile_Helper.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/helpers/WebLink.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "liveops/MediationManager.h"
#include "models/content/ExperienceRule.h"
#include "models/profile/ProfileStatistics.h"
#include "platform/postfx/Blur.h"
#include "platform/sky/Sky.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "ui/framework/PanelActivator.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "ui/menu/ProfilePanel.h"
#include "world/MapOpenKeeper.h"
#include "world/SpawnManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
namespace UI = Events::UIGamePlay;

namespace {

// Gives 0 without a backend. Missing statistics count as no experience, and a missing rule is
// replaced by a default-built one, so the calculation can still run.
int PlayerLevel() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return 0;
    const int experience = backend->pfProfile.profileStatistics ? backend->pfProfile.profileStatistics->Experience : 0;
    const M::ExperienceRule none;
    return PF_Profile_Helper::ExpLevelCalculate(
        experience, backend->pfContent.experienceRule ? *backend->pfContent.experienceRule : none);
}

}  // namespace

void PausePanel::OnCreated() {
    if (!Instance) Instance = this;
}

// Gives the first page change something to fade out. Until this has run, activeCanvasGroup is
// whatever the scene set.
void PausePanel::OnStarted() { activeCanvasGroup = basePanel; }

void PausePanel::OnEnabled() {
    _hooks.Add(UI::PauseGame, {this, &PausePanel::ShowPausePanel});
    _hooks.Add(UI::ShowPausePanelQuitPopUp, {this, &PausePanel::ShowPausePanelQuitPopUp});
    _controls.Click(resumeButton, {this, &PausePanel::ResumeButtonClicked});
    _controls.Click(generalButton, {this, &PausePanel::GeneralButtonClicked});
    _controls.Click(settingsButton, {this, &PausePanel::SettingsButtonClicked});
    _controls.Click(mainMenuButton, {this, &PausePanel::MainMenuButtonClicked});
    _controls.Click(moreGamesButton, {this, &PausePanel::MoreGamesButtonClicked});
}

// The back button's action is dropped too, and OnEnabled does not bring it back: it is set when
// OpenPage next opens a page.
void PausePanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
    _backAction.RemoveAll();
}

void PausePanel::OnFrame() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    engine::Log::Info("Escape Button Clicked");
    // Takes the whole path of the resume button, including the interstitial and the saving of
    // settings, whichever page is open.
    ResumeButtonClicked();
}

// Wraps a fade's completion so that the counter goes up here, before the fade starts, and down
// when the completion runs. Counting up first matters because a completion may run at once. The
// returned function must be called exactly once, or SwitchUnderWay reports a wrong state.
std::function<void()> PausePanel::Counted(std::function<void()> onComplete) {
    ++_fadesUnderWay;
    const engine::Ref<PausePanel> self(this);
    return [self, onComplete = std::move(onComplete)] {
        // The counter drops before onComplete runs. In a page swap it may go from 1 to 0 and
        // straight back to 1 as the callback starts the fade in, so code running between the two
        // fades still sees a switch under way. The Ref guards against a panel destroyed in the
        // meantime, but onComplete is called either way and has to check for itself.
        if (self) --self->_fadesUnderWay;
        if (onComplete) onComplete();
    };
}

// ---- opening and pages ----

void PausePanel::ShowPausePanel() {
    UIManagerGamePlay::SetMainCameraBlur(true);
    // The base page has no way back, so a strip left over from an earlier page is faded out.
    PanelActivator::DeActivePanelWithFade(backPanel, kPageFadeSeconds, 0, Counted());
    ShowPanelWithFade(basePanel);
    SetLevelBadge(PlayerLevel());
    if (pauseCamera) pauseCamera->gameObject().SetActive(true);
}

// Until the fade out completes, activeCanvasGroup still names the old page. A second call in that
// time would fade the old page again, so callers should wait until SwitchUnderWay is false.
void PausePanel::ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group) {
    const engine::Ref<PausePanel> self(this);
    // With no page shown yet the fade out has nothing to fade, and its completion runs at once.
    PanelActivator::DeActivePanelWithFade(activeCanvasGroup, kPageFadeSeconds, 0, Counted([self, group] {
        // Needed because Counted runs this callback even when the panel is gone. The group is
        // captured by value, so it does not depend on the caller's reference staying valid.
        if (!self) return;
        self->activeCanvasGroup = group;
        PanelActivator::ActivePanelWithFade(group, kPageFadeSeconds, 0, self->Counted());
    }));
}

// activeCanvasGroup is left naming the hidden page, so the next ShowPanelWithFade starts by fading
// that same group out.
void PausePanel::HidePanelWithFade(std::function<void()> onComplete) {
    PanelActivator::DeActivePanelWithFade(activeCanvasGroup, kPageFadeSeconds, 0, Counted(std::move(onComplete)));
}

void PausePanel::DisableFastTravelButton() {
    if (fastTravelButton) fastTravelButton->gameObject().SetActive(false);
}

// Every badge is switched off first, so exactly one band can show after a level change. BadgeIndex
// must return 0 to 5 here, as its result indexes both six-element arrays directly.
void PausePanel::SetLevelBadge(int level) {
    for (const auto& badge : levelBadges)
        if (badge) badge->gameObject().SetActive(false);
    const auto index = static_cast<std::size_t>(ProfilePanel::BadgeIndex(level));
    if (profileLevelText[index]) profileLevelText[index]->setText(std::to_string(level));
    if (levelBadges[index]) levelBadges[index]->gameObject().SetActive(true);
}

void PausePanel::SetPauseCamera(bool on) const {
    if (pauseCamera) pauseCamera->gameObject().SetActive(on);
}

// Clearing first keeps a single action on the button. Otherwise opening the general page and later
// the settings page would leave both ways back bound, and one press would run the two of them. The
// separate hook set lets this happen without unbinding the other buttons.
void PausePanel::ReplaceBackAction(void (PausePanel::*action)()) {
    _backAction.RemoveAll();
    _backAction.Click(backButton, {this, action});
}

void PausePanel::OpenPage(const engine::Ref<engine::PanelGroup>& page, void (PausePanel::*back)(), Event<>& shown) {
    PanelActivator::ActivePanelWithFade(backPanel, kPageFadeSeconds, kPageFadeSeconds, Counted());
    ReplaceBackAction(back);
    ShowPanelWithFade(page);
    // Raised without waiting for the fade's completion callback. For the general page this is the
    // event on which PauseControlPanel fills its texts and toggles.
    shown.Call();
}

void PausePanel::GeneralButtonClicked() {
    OpenPage(generalPanel, &PausePanel::BackFromGeneral, UI::ShowPauseControlSettingsPanel);
}

void PausePanel::BackFromGeneral() {
    // Turns off the camera that ShowPausePanel switched on.
    SetPauseCamera(false);
    PanelActivator::DeActivePanelWithFade(backPanel, kPageFadeSeconds, 0, Counted());
    ShowPanelWithFade(basePanel);
}

void PausePanel::SettingsButtonClicked() {
    OpenPage(settingsPanel, &PausePanel::BackFromSettings, UI::ShowPauseSettingsPanel);
}

// The pause camera is left as it is.
void PausePanel::BackFromSettings() {
    PanelActivator::DeActivePanelWithFade(backPanel, kPageFadeSeconds, 0, Counted());
    ShowPanelWithFade(basePanel);
}

// The confirmation is not a page: activeCanvasGroup stays as it is, so the page beneath remains
// the current one whether the popup opens or closes.
void PausePanel::ShowPausePanelQuitPopUp(bool state) {
    if (state)
        PanelActivator::ActivePanelWithFade(closePopUpPanel, kPageFadeSeconds, 0, Counted());
    else
        PanelActivator::DeActivePanelWithFade(closePopUpPanel, kPageFadeSeconds, 0, Counted());
}

// ---- leaving ----

void PausePanel::ResumeButtonClicked() {
    if (MediationManager::Instance) MediationManager::Instance->ShowInterstitial();
    UI::SaveSettingsPanel.Call();
    UI::ResumeGame.Call();
    gameObject().SetActive(false);
}

void PausePanel::MainMenuButtonClicked() {
    GameManager* game = GameManager::Instance.get();
    if (game) game->onlineMode = false;
    // This way out does not raise ResumeGame, so normal time is restored here directly.
    engine::Time::setTimeScale(1);
    // Settings are saved before the request to go back to the menu scene.
    UI::SaveSettingsPanel.Call();
    UI::BackMenuScene.Call();
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    if (ui) ui->CheckAndLeaveEvents();
    const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get();
    // Copies the sky's hour into the game manager, so the time of day is held outside the
    // environment that supplied it. If the manager, the environment or its sky is missing, the
    // earlier hour stays.
    if (game && environment && environment->skyMain) game->currentHour = environment->skyMain->Cycle.Hour;
    // The on-foot camera lives on the character; it stays with the manager while the scene unloads.
    if (const SpawnManager* spawner = SpawnManager::Instance.get(); spawner && ui) {
        const CharacterItem* character = spawner->currentCharacterPool->CP.get();
        if (character && character->characterCamera) character->characterCamera->transform().SetParent(&ui->transform());
    }
    // Unloads just those of the three area scenes that are loaded. The result of UnloadAsync is
    // dropped on purpose: nothing here waits for the unloading to finish.
    for (const char* area : {MapOpenKeeper::kPortScene, MapOpenKeeper::kAirportScene, MapOpenKeeper::kOffroadScene})
        if (engine::Scenes::IsLoaded(area)) (void)engine::Scenes::UnloadAsync(area);
}

void PausePanel::MoreGamesButtonClicked() { WebLink::Open(moreGamesLink); }

}  // namespace Jov
