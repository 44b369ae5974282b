#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/play/Readout.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"

namespace engine {
class PanelGroup;
}

namespace Jov {
class UIManagerMenu;
}

namespace content::play {

// The menu's settings screen as the script runner shows it. Lives across scene loads with the runner.
class SettingsReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    // "Settings tab: <General|Display|Sound|Control>" each time a tab is shown;
    // "General settings saved: SpeedUnit <unit>, GearShifting <kind>, CameraSensitivity <n>",
    // "Control settings saved: ControlType <kind>", "Display settings saved: QualityType <choice>" and "Sound
    // settings saved: General <n>, Traffic <n>, Radio <n>, Effects <n>" each time a tab sends its record to be
    // stored; "Volumes: music <n>, master <n>" after each change of what the music source and the listener
    // play at; "Delete account countdown: <n>" as the countdown shows it, "Delete account: confirm unlocked"
    // once it can be pressed.
    std::vector<std::string> TakeLines() override;

    // What a press on the settings screen meets: a pop-up shown over it, else the screen itself; and once the
    // screen has closed, the main menu it was opened over. None when the settings are not the menu's screen.
    static engine::PanelGroup* ShownGroup(const Jov::UIManagerMenu& menu);

private:
    void OnGeneralTab() { _lines.push_back("Settings tab: General"); }
    void OnDisplayTab() { _lines.push_back("Settings tab: Display"); }
    void OnSoundTab() { _lines.push_back("Settings tab: Sound"); }
    void OnControlTab() { _lines.push_back("Settings tab: Control"); }
    void OnGeneralSaved();
    void OnControlSaved();
    void OnDisplaySaved();
    void OnSoundSaved();
    void TakeVolumes();

    Jov::EventHooks _hooks;
    std::vector<std::string> _lines;
    std::string _countdown;
    bool _unlocked = false;
    // The music and master volumes last seen; none before the sound manager is there.
    std::optional<std::pair<float, float>> _volumes;
};

}  // namespace content::play
