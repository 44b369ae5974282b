#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Button;
class PanelGroup;
}  // namespace engine

namespace Jov {

// The main menu screen: its drive button, its entry once the menu world is ready and the menu truck stands,
// and which of the menu's screen families the player is in.
class MainMenuPanel : public engine::Component {
public:
    // The name of the main menu's own page.
    static constexpr const char* kMainMenu = "mainMenu";

    // The first screen created; a later one does not replace a living one.
    static inline engine::Ref<MainMenuPanel> Instance;

    void OnCreated() override {
        if (!Instance) Instance = this;
    }
    void OnEnabled() override;
    void OnDisabled() override;

    // The drive button's routine: covers the menu, then chooses and starts a free drive.
    engine::Routine FreeDriveCo();

    std::string currentPanel = kMainMenu;
    std::string lastPanel2 = "main";

    // This screen's group, taken from its own object when the scene sets none.
    engine::Ref<engine::PanelGroup> myCanvasGroup;
    engine::Ref<engine::Button> driveButton;

    // The entry check's flags, all false for a fresh screen.
    bool gridLoaded = false;
    bool garageSpawnCompleted = false;
    // Set once the first menu truck of this menu visit stands.
    bool menuTrackSpawned = false;
    // A scene value: true keeps the entry check from asking for the menu truck.
    bool testbool = false;

    static constexpr float kDriveFadeSeconds = 0.2f;
    static constexpr float kReturnFadeSeconds = 0.5f;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnShowMainMenuPanel();
    void OnSceneGridCurrentActivated() { gridLoaded = true; }
    void OnGarageSpawnCompleted() { garageSpawnCompleted = true; }
    void OnDriveButton();
    // Waits for the menu world and truck, then brings the main menu in.
    engine::Routine MainMenuCheck();
    engine::Routine ShowMainMenuPanelTween();
};

}  // namespace Jov
