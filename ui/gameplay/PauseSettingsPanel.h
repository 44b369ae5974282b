#pragma once

#include "core/events/EventHooks.h"
#include "engine/Ref.h"
#include "models/Nullable.h"
#include "models/settings/ControlSettings.h"
#include "models/settings/DisplaySettings.h"
#include "models/settings/GeneralSettings.h"
#include "models/settings/SoundSettings.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Slider;
}

namespace Jov {

// The pause menu's settings page: eight sliders over the cached settings records and the three steering
// sensitivities, which also live in local preferences. Changes act at once; the records are saved when the
// menu is left.
class PauseSettingsPanel : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    // The page shown: every slider set from the records (a slider that moves writes as the player's move does).
    void ShowPauseSettingsPanel();
    // The four settings records saved, in the order general, sound, control, display.
    void SaveSettingsPanel();

    // The radio slider: the sound record's general level and the master volume.
    void UpdateGeneralSound(float value);
    // The effects slider: the sound record's traffic level and the music source's volume.
    void UpdateMusicSound(float value);

    engine::Ref<engine::Slider> buttonSizeSlider, viewDistanceSlider, radioVolumeSlider, sFXVolumeSlider,
        arrowSensitivitySlider, steeringWheelSensitivitySlider, tiltSensitivitySlider, cameraSensitivitySlider;

    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::GeneralSettings> generalSettings;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::SoundSettings> soundSettings;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ControlSettings> controlSettings;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::DisplaySettings> displaySettings;

private:
    void TakeRecords();
    void UpdateButtonSize(float value);
    void UpdateViewDistance(float value);
    void UpdateArrowSensitivity(float value);
    void UpdateSteeringWheelSensitivity(float value);
    void UpdateTiltSensitivity(float value);
    void UpdateCameraSensitivity(float value);

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
