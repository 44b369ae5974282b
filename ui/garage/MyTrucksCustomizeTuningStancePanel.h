#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace Jov {

class VehicleController;

// The hub's stance page: the camber and ride-height sliders act live on the four wheels of the truck the garage
// shows, and the confirm button saves both to the truck's backend record. Leaving without confirming does not
// put the wheels back; the next spawn of the truck applies its saved record.
//
// The ride height slider runs from 0 to 1 over a suspension distance of 0.04 to 0.28, in both directions without
// clamping (the slider keeps what it shows inside its range). The camber angle is the slider's value times
// `camberMultiplier`.
//
// The saved texts are written with "." as the decimal separator whatever the display culture, as every
// number of a backend record is. Confirming asks for 2000 cash; with less it does nothing.
class MyTrucksCustomizeTuningStancePanel : public JovPanel {
public:
    static constexpr float kMinHeight = 0.04f;
    static constexpr float kMaxHeight = 0.28f;
    static constexpr int kConfirmCash = 2000;

    void OnEnabled() override;
    void OnDisabled() override;

    void ShowMyTrucksCustomizeTuningStancePanel();
    void UpdateSliders();
    void SetCamber(float camberValue);
    void SetHeight(float heightValue);
    void ConfirmNewSettings();

    // The linear maps between the height slider's value and the suspension distance.
    static float HeightOfSlider(float value);
    static float SliderOfHeight(float distance);

    engine::Ref<engine::Slider> camberSlider;
    engine::Ref<engine::Slider> heightSlider;
    engine::Ref<engine::Button> confirmButton;
    float _camberValue = 0;
    float _heightValue = 0;
    float camberMultiplier = 15;
    float stockFrontPositionX = 0;
    float stockRearPositionX = 0;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnCamberSlider(float value);
    void OnHeightSlider(float value);
    // The preview truck's controller with its four wheels; none when the garage shows no such truck.
    static VehicleController* PreviewTruck();

    EventHooks _hooks;
    ControlHooks _controls;
};

// The percentage beside a stance slider ("% 50" at 0.5), kept up with every change of the slider on its object.
class TuningStanceSliderLabel : public engine::Component {
public:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void UpdateSliderPercentage(float value);
    // "% " and the value in hundredths, without decimals.
    static std::string PercentageText(float value);

    engine::Ref<engine::Text> sliderPercentage;
    engine::Ref<engine::Slider> slider;

    ENGINE_COPYABLE(engine::Component, sliderPercentage, slider);

private:
    ControlHooks _controls;
};

class MyTrucksCustomizeTuningStancePanelCamberSlider : public TuningStanceSliderLabel {};
class MyTrucksCustomizeTuningStancePanelHeightSlider : public TuningStanceSliderLabel {};

}  // namespace Jov
