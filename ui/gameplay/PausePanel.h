#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/events/EventHooks.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class Camera;
class Image;
class PanelGroup;
class Text;
}  // namespace engine

namespace Jov {

// The game scene's pause menu: a base page with the level badge and the resume, general, settings, main-menu
// and more-games buttons, the general and settings pages behind a back strip, and the leave-to-menu
// confirmation. The driving screen activates its object and raises the pause event; resume (its button or
// the back key) saves the settings and lets the drive go on. Its group is set in the scene.
class PausePanel : public JovPanel {
public:
    static inline engine::Ref<PausePanel> Instance;

    static constexpr float kPageFadeSeconds = 0.2f;
    static constexpr int kBadgeCount = 6;

    // Only publishes the first instance: its group is set in the scene.
    void OnCreated() override;
    // The base page is the one shown from the first frame on.
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    // The back key resumes.
    void OnFrame() override;

    void ShowPausePanel();
    void ShowPausePanelQuitPopUp(bool state);
    // The shown page fades out, then `group` becomes the shown one and fades in. With none shown yet the new
    // one fades in at once.
    void ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group);
    void HidePanelWithFade(std::function<void()> onComplete);
    void DisableFastTravelButton();

    void ResumeButtonClicked();
    void GeneralButtonClicked();
    void SettingsButtonClicked();
    void MainMenuButtonClicked();
    void MoreGamesButtonClicked();

    // The badge of the level's band (as the profile page shows it) with the level written on it.
    void SetLevelBadge(int level);

    // A page or the back strip is still fading; a finger waits for it.
    bool SwitchUnderWay() const { return _fadesUnderWay > 0; }

    engine::Ref<engine::Button> backButton, moreGamesButton;
    engine::Ref<engine::Button> resumeButton, generalButton, settingsButton, mainMenuButton;
    // Hidden by DisableFastTravelButton where the scene has one.
    engine::Ref<engine::Button> fastTravelButton;
    std::array<engine::Ref<engine::Image>, kBadgeCount> levelBadges;
    std::array<engine::Ref<engine::Text>, kBadgeCount> profileLevelText;
    engine::Ref<engine::PanelGroup> basePanel, generalPanel, settingsPanel;
    engine::Ref<engine::PanelGroup> closePopUpPanel;
    engine::Ref<engine::PanelGroup> backPanel;
    engine::Ref<engine::PanelGroup> activeCanvasGroup;
    engine::Ref<engine::Camera> pauseCamera;
    // The store page of the maker's other games.
    std::string moreGamesLink;

private:
    void BackFromGeneral();
    void BackFromSettings();
    void ReplaceBackAction(void (PausePanel::*action)());
    // The back strip comes in, its button leads back by `back`, the page is shown and `shown` raised.
    void OpenPage(const engine::Ref<engine::PanelGroup>& page, void (PausePanel::*back)(), Event<>& shown);
    void SetPauseCamera(bool on) const;
    // Counted fades: each one's completion (or its skip) counts back down.
    std::function<void()> Counted(std::function<void()> onComplete = {});

    EventHooks _hooks;
    ControlHooks _controls;
    ControlHooks _backAction;
    int _fadesUnderWay = 0;
};

}  // namespace Jov
