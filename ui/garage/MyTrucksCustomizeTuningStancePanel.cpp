/*
 * Ties the camber and suspension height of the garage's preview truck to two sliders and sends
 * both values out on confirmation. Showing the page reads the wheels into the sliders; a slider
 * change runs through its handler into `_camberValue` or `_heightValue` and on to the four wheels.
 * The two fields hold different units: camber is kept as the finished angle, height as the raw
 * slider value that is converted when used. The label class prints a slider's value as a
 * percentage.
 */
#include "ui/garage/MyTrucksCustomizeTuningStancePanel.h"

#include <cmath>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "core/helpers/JovMathf.h"
#include "core/helpers/NumberFloatManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "platform/vehicle/VehicleWheel.h"
#include "truck/VehicleController.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

using Panel = MyTrucksCustomizeTuningStancePanel;
using platform::vehicle::VehicleWheel;

constexpr engine::Vector2 kSliderRange{0, 1};
constexpr engine::Vector2 kHeightRange{Panel::kMinHeight, Panel::kMaxHeight};

// The four main wheels, front left first; empty unless all four have their colliders.
std::vector<VehicleWheel*> MainWheels(const VehicleController& truck) {
    std::vector<VehicleWheel*> wheels;
    for (const auto* wheel : {&truck.FrontLeftWheelCollider, &truck.FrontRightWheelCollider,
                              &truck.RearLeftWheelCollider, &truck.RearRightWheelCollider})
        if (*wheel && (*wheel)->wheelCollider) wheels.push_back(wheel->get());
    // Callers pick wheels by position, so a partial list must not leave here: without the front
    // left wheel, index 1 would be the rear left one.
    if (wheels.size() != 4) wheels.clear();
    return wheels;
}

}  // namespace

// The hooks are left out of the copied fields: they bind one instance's own handlers and are
// filled by its `OnEnabled`.
ENGINE_COPYABLE_DEFINE(MyTrucksCustomizeTuningStancePanel, JovPanel, camberSlider, heightSlider, confirmButton,
                       _camberValue, _heightValue, camberMultiplier, stockFrontPositionX, stockRearPositionX);

// A slider value of 0.5 gives 0.04 + 0.5 * 0.24 = 0.16, and `SliderOfHeight` takes 0.16 back to
// 0.5.
float Panel::HeightOfSlider(float value) { return JovMathf::Clamp(value, kSliderRange, kHeightRange, 1); }
float Panel::SliderOfHeight(float distance) { return JovMathf::Clamp(distance, kHeightRange, kSliderRange, 1); }

void Panel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowMyTrucksCustomizeTuningStancePanel, {this, &Panel::ShowMyTrucksCustomizeTuningStancePanel});
    _controls.Changed(camberSlider, {this, &Panel::OnCamberSlider});
    _controls.Changed(heightSlider, {this, &Panel::OnHeightSlider});
    _controls.Click(confirmButton, {this, &Panel::ConfirmNewSettings});
}

void Panel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

// Looked up anew at each call, so no handler keeps a pointer to a truck that has since been
// replaced.
VehicleController* Panel::PreviewTruck() {
    SpawnManager* spawner = SpawnManager::Instance.get();
    VehicleController* truck = spawner && spawner->currentTruckPool ? spawner->currentTruckPool->RCC.get() : nullptr;
    return truck && !MainWheels(*truck).empty() ? truck : nullptr;
}

void Panel::ShowMyTrucksCustomizeTuningStancePanel() { UpdateSliders(); }

void Panel::UpdateSliders() {
    VehicleController* truck = PreviewTruck();
    if (!truck) return;
    // `PreviewTruck` has already required all four wheels, so indexes 0 to 3 exist. The front left
    // wheel speaks for the rest: with a multiplier of 15, a camber of 7.5 puts the slider at 0.5.
    // A multiplier of 0 would divide by zero, so the camber slider is then left alone.
    const std::vector<VehicleWheel*> wheels = MainWheels(*truck);
    // Setting a slider runs its change handlers, which apply the value and keep it.
    if (camberSlider && camberMultiplier != 0) camberSlider->setValue(wheels[0]->camber / camberMultiplier);
    if (heightSlider) heightSlider->setValue(SliderOfHeight(wheels[0]->wheelCollider->suspensionDistance));
    stockFrontPositionX = wheels[1]->transform().localPosition().x;
    stockRearPositionX = wheels[3]->transform().localPosition().x;
}

void Panel::OnCamberSlider(float value) {
    if (!PreviewTruck()) return;
    _camberValue = camberMultiplier * value;
    SetCamber(_camberValue);
}

void Panel::OnHeightSlider(float value) {
    if (!PreviewTruck()) return;
    // Kept as the slider's value, not as a distance. `ConfirmNewSettings` does the conversion, so
    // storing a distance here would map it twice.
    _heightValue = value;
    SetHeight(value);
}

void Panel::SetCamber(float camberValue) {
    if (VehicleController* truck = PreviewTruck())
        for (VehicleWheel* wheel : MainWheels(*truck)) wheel->camber = camberValue;
}

void Panel::SetHeight(float heightValue) {
    if (VehicleController* truck = PreviewTruck())
        for (VehicleWheel* wheel : MainWheels(*truck)) wheel->wheelCollider->suspensionDistance = HeightOfSlider(heightValue);
}

void Panel::ConfirmNewSettings() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& balances = backend ? backend->pfInventory.virtualCurrency : nullptr;
    // Exactly 2000 is enough. The balance is only compared here, not reduced.
    if (!balances || balances->CashCount < kConfirmCash) return;
    // Height goes first, camber second. Both are texts, so the compiler would not notice a swap.
    Events::UIMenu::TruckTuningStanceData.Call(NumberFloatManager::InvariantFloatText(HeightOfSlider(_heightValue)),
                                               NumberFloatManager::InvariantFloatText(_camberValue));
}

void TuningStanceSliderLabel::OnCreated() { slider = gameObject().Get<engine::Slider>(); }

// The label reads its slider's value from the start, not only from the first move.
void TuningStanceSliderLabel::OnEnabled() {
    _controls.Changed(slider, {this, &TuningStanceSliderLabel::UpdateSliderPercentage});
    if (slider) UpdateSliderPercentage(slider->value());
}

void TuningStanceSliderLabel::OnDisabled() { _controls.RemoveAll(); }

std::string TuningStanceSliderLabel::PercentageText(float value) {
    // Rounds to the nearest whole number, halves away from zero: 0.125 becomes 12.5 and shows as
    // "% 13".
    return "% " + std::to_string(std::lround(static_cast<double>(value) * 100));
}

void TuningStanceSliderLabel::UpdateSliderPercentage(float value) {
    if (sliderPercentage) sliderPercentage->setText(PercentageText(value));
}

}  // namespace Jov
