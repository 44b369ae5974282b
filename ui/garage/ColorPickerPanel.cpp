#include "ui/garage/ColorPickerPanel.h"

#include <functional>
#include <vector>

#include "core/events/groups/UIMenu.h"
#include "platform/colorpicker/HSVPicker.h"
#include "ui/garage/MyTrucksCustomizeInteriorPanel.h"
#include "ui/garage/MyTrucksCustomizeLedPanel.h"
#include "ui/garage/MyTrucksCustomizePaintPanel.h"
#include "ui/garage/MyTrucksCustomizeRimPanel.h"
#include "ui/garage/MyTrucksCustomizeVinylPanel.h"
#include "ui/garage/MyTrucksCustomizeWindowTintPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace {

namespace Menu = Events::UIMenu;

// Every target takes picked colours, unless its button says otherwise.
template <class Button>
bool TakesPickedColours(const Button&) {
    return true;
}

// A metallic paint is not tinted.
bool TakesPickedColours(const MyTrucksCustomizePaintSelectionButton& button) { return !button.IsMetallic(); }

}  // namespace

// The targets in the order a picked colour reaches them: rim, window tint, LED, paint, interior, vinyl. Each
// row: the target's field and the show-colour event that makes a button the target.
template <class Visit>
void ColorPickerPanel::ForEachTarget(Visit&& visit) {
    visit(&ColorPickerPanel::tempRimSelectionButton, Menu::MyTrucksCustomizeRimShowColor);
    visit(&ColorPickerPanel::tempWindowTintSelectionButton, Menu::MyTrucksCustomizeWindowTintShowColor);
    visit(&ColorPickerPanel::tempLedSelectionButton, Menu::MyTrucksCustomizeLedShowColor);
    visit(&ColorPickerPanel::tempPaintSelectionButton, Menu::MyTrucksCustomizePaintShowColor);
    visit(&ColorPickerPanel::tempInteriorSelectionButton, Menu::MyTrucksCustomizeInteriorShowColor);
    visit(&ColorPickerPanel::tempVinylSelectionButton, Menu::MyTrucksCustomizeVinylShowColor);
}

void ColorPickerPanel::OnCreated() {
    JovPanel::OnCreated();
    if (!colorPicker && UIManagerMenu::Instance) colorPicker = UIManagerMenu::Instance->ColorPicker;
}

void ColorPickerPanel::OnEnabled() {
    ForEachTarget([this](auto field, auto& showColor) {
        _hooks.AddLinked(this, showColor, [this, field](auto* button, const std::string& hex) {
            ResetSelectionButton();
            // A button that takes no picked colour leaves no target, and the picker where it is.
            if (button && !TakesPickedColours(*button)) return;
            this->*field = button;
            tempColorHexCode = hex;
            SetCustomizeColor(hex);
        });
    });
    if (!colorPicker && UIManagerMenu::Instance) colorPicker = UIManagerMenu::Instance->ColorPicker;
    _listening = colorPicker;
    if (_listening) _listening->onValueChanged.AddListener({this, &ColorPickerPanel::OnColorPicked});
}

void ColorPickerPanel::OnDisabled() {
    _hooks.RemoveAll();
    if (_listening) _listening->onValueChanged.RemoveListener({this, &ColorPickerPanel::OnColorPicked});
    _listening = nullptr;
}

void ColorPickerPanel::SetCustomizeColor(const std::string& hex) {
    engine::Color colour = engine::Color::white();
    if (!engine::Color::TryParseHtmlString("#" + hex, colour)) colour = engine::Color::white();
    if (colorPicker) colorPicker->SetCurrentColor(colour);
}

void ColorPickerPanel::ResetSelectionButton() {
    ForEachTarget([this](auto field, auto&) { this->*field = nullptr; });
}

void ColorPickerPanel::OnColorPicked(engine::Color colour) {
    const std::string hex = colour.ToHex();
    if (hex == tempColorHexCode) return;
    // The targets are taken first: each one's show-colour event sets the targets again.
    std::vector<std::function<void()>> picks;
    ForEachTarget([&](auto field, auto&) {
        if (auto target = this->*field) picks.push_back([target, hex] {
                if (target) target->SetColor(hex);
            });
    });
    for (const auto& pick : picks) pick();
}

ENGINE_COPYABLE_DEFINE(ColorPickerPanel, JovPanel, colorPicker, tempRimSelectionButton, tempWindowTintSelectionButton,
                       tempLedSelectionButton, tempPaintSelectionButton, tempInteriorSelectionButton,
                       tempVinylSelectionButton, tempColorHexCode);

}  // namespace Jov
