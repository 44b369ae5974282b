#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "ui/framework/ControlHooks.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class AudioSource;
class Image;
class Material;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace platform::uieffects {
class TargetIndicator;
}

namespace Jov {

namespace Nested::SoundManager {
struct RadioSongs;
}

class JovButton;

// The driving HUD of the game scene: pedals, handbrake, arrows, horn, nitro, gears and cruise, the settings
// drawer with its seat, air-condition and RGB-light sub-panels, the rear mirror, the radio, the air-suspension
// gauge, the drift switch, camera hints, the restart fade and the pause entry points. Touches become events of
// the UIGamePlay group, which the truck's input listener and the sound and camera managers act on; the HUD
// follows the vehicle, camera, radio and rest events to keep its readouts. The gameplay UI manager shows and
// hides it as a whole through its group.
class GamePlayPanel : public JovPanel {
public:
    static inline engine::Ref<GamePlayPanel> Instance;

    // The cruise target a new drive starts with, in km/h; the HUD's speed factor and step in MPH mode.
    static constexpr float kDefaultCruiseSpeed = 45;
    static constexpr float kMphFactor = 0.62f;
    static constexpr float kMphCruiseStep = 1.61f;
    static constexpr int kMinAirValue = 16;
    static constexpr int kMaxAirValue = 28;
    static constexpr int kDefaultAirValue = 22;
    // The nitro button's boost while held, and the truck's normal boost.
    static constexpr float kNitroBoost = 2;
    static constexpr float kNoBoost = 1;

    // Only publishes the instance: its group is set in the scene.
    void OnCreated() override;
    // The unit and cruise texts, the smoke tint, the air text, and the nitro button for pro-pack owners only.
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    // The nitro gauge, the back key and the target indicator.
    void OnFrame() override;
    void OnAppFocus(bool focused) override;

    // Called from outside the HUD.
    void RestartFade();
    void SettingsBottomPanel();

    // Bound to controls in the scene.
    void PauseButton();
    void ResetButton();
    void CameraChange();
    void DriftButton();
    void ChangedGearStatus(float value);
    void ChangedAntiCollisionStatus();
    void ChangedTowerServiceStatus();
    void SettingsSeatBottomPanel();
    void HideAllPanel();
    void StopRadio();
    // Hides the emergency warning and allows it again; called by name 5 s after each warning.
    void HideEmergency();

    // The cruise text in the unit shown: the target as it reads after a cruise step.
    static std::string CruiseStepText(float speedKmh, bool mph);
    // The needle's angle for an air value: 90 degrees at the lowest pressure, -90 at the highest.
    static float AirNeedleAngle(int value);
    bool MphMode() const;

    engine::Ref<engine::PanelGroup> secondaryPanel;
    engine::Ref<engine::PanelGroup> thirdyPanel;
    engine::Ref<engine::PanelGroup> airPanel;
    engine::Ref<engine::PanelGroup> restartFade;
    engine::Ref<engine::PanelGroup> emergencyPanel;
    engine::Ref<JovButton> gasBtn, brakeBtn;
    engine::Ref<JovButton> leftBtn, rightBtn;
    engine::Ref<engine::Button> gearUpBtn, gearDownBtn;
    engine::Ref<engine::Button> repairPanelBtn;
    // The right-mirror toggle (it carries a ButtonImageSelector whose status 1 means on) and the view it opens;
    // the camera manager reads and switches both.
    engine::Ref<engine::Button> rMirrorPanelButton;
    engine::Ref<engine::PanelGroup> rMirrorPanel;
    engine::Ref<engine::Button> assistanceButton;
    engine::Ref<engine::Button> airButton;
    engine::Ref<engine::Button> rgbLightButton;
    engine::Ref<engine::PanelGroup> rgbCanvas;
    engine::Ref<engine::Button> seatSettingsButton;
    engine::Ref<engine::Button> closeSettingsBottomButton;
    engine::Ref<engine::PanelGroup> ManualGear;
    engine::Ref<engine::Text> manualGearText;
    engine::Ref<engine::Button> cruiseBtn;
    engine::Ref<engine::Button> hornBtn, hornArrowBtn, hornTiltBtn;
    engine::Ref<JovButton> handBrakeBtn;
    engine::Ref<engine::PanelGroup> insideJoystick;
    engine::Ref<engine::PanelGroup> orbitImg;
    engine::Ref<engine::PanelGroup> radioPanel;
    engine::Ref<engine::Button> radioOpenCloseButton, startRadioBtn, startNextChannelBtn, radioVolumeButton;
    engine::Ref<engine::Slider> radioVolumeSlider;
    engine::Ref<engine::Image> radioVolumePassive, radioVolumeMute;
    engine::Ref<engine::PanelGroup> radioVolumeSliderPanel, radioInfoPanel;
    bool isRadioVolumePanelActived = false;
    bool _radioPlayState = false;
    engine::Ref<engine::PanelGroup> inheritDeActiveRadioPanel, inheritRadioPanel;
    engine::Ref<engine::Text> radioChannel, radioSong;
    engine::Ref<engine::Button> cruiseUpButton, cruiseDownButton;
    engine::Ref<engine::Text> cruiseSpeedText, cruiseSpeedTypeText;
    float defaultCruiseSpeed = kDefaultCruiseSpeed;
    bool cruiseActive = false;
    engine::Ref<engine::GameObject> arrowsParent, steeringParent, tiltParent;
    engine::Ref<engine::PanelGroup> towTravelPopUpPanel, restPopUpPanel;
    engine::Ref<platform::uieffects::TargetIndicator> targetIndicator;
    engine::Ref<engine::GameObject> driftTextObject, gripTextObject;
    // The street events also put the smoke back to grip through these two.
    engine::Ref<engine::Material> smokeParticleMaterial;
    engine::Color driftOffColor = engine::Color::white();
    engine::Color driftOnColor = engine::Color::white();
    engine::Ref<engine::Button> AirUpButton, AirDownButton;
    engine::Ref<engine::Text> AirValueText;
    engine::Ref<engine::RectTransform> AirAngleTransform;
    int currentAirValue = kDefaultAirValue;
    engine::Ref<JovButton> nosButton;
    engine::Ref<engine::Image> nosFillImage;
    engine::Color lastRgbColor = engine::Color::white();
    bool assistanActivated = true;
    bool moved = false;

    ENGINE_COPYABLE(JovPanel, rMirrorPanelButton, rMirrorPanel);

private:
    // The control listeners the HUD attaches itself, kept so that disabling removes exactly those.
    void ListenPointer(const engine::Ref<JovButton>& button, void (GamePlayPanel::*down)(),
                       void (GamePlayPanel::*up)());

    // Step 2: the control layout and the gear mode of the player's settings.
    void ApplyControlLayout();

    void GasDown();
    void GasUp();
    void BrakeDown();
    void BrakeUp();
    void HandBrakeDown();
    void HandBrakeUp();
    void LeftDown();
    void RightDown();
    void ArrowUp();
    void NitroDown();
    void NitroUp();
    void Horn();
    void CruiseButton();
    void CruiseUp();
    void CruiseDown();
    void CruiseStep(float step);
    void GearUp();
    void GearDown();
    // Cruise off as braking and the reverse lever turn it off: the event, the flag, the picture.
    void CruiseOff();
    void AirUp();
    void AirDown();
    void ShowAirValue();
    void AirConditionButton();
    void RgbLightButton();
    void SeatSettingsButton();
    void CloseSettingsBottomButton();
    void MirrorButton();
    void RadioOpenClose();
    void RadioPlayPause();
    void RadioNextChannel();
    void RadioVolumeButton();
    void RadioVolumeChanged(float value);

    void OnSaveSettingsPanel() { ApplyControlLayout(); }
    void OnChangedCamera();
    void OnChangedCurrentGear(int gear);
    void OnRgbLight(engine::Color color) { lastRgbColor = color; }
    void OnAssistantActivated();
    void OnCurrentRadioSong(Nested::SoundManager::RadioSongs& song, engine::AudioSource* source);
    void OnRestChanged();

    // A hint that shows for a moment: in 1 s, held 1 s, out in 1 s.
    static void BlinkHint(const engine::Ref<engine::PanelGroup>& group);
    void SetNitroBoost(float boost);
    void SetSmokeTint(engine::Color color);

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
