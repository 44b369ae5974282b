#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "ui/framework/JovPanel.h"

namespace platform::colorpicker {
class HSVPicker;
}

namespace Jov {

class MyTrucksCustomizeInteriorSelectionButton;
class MyTrucksCustomizeLedSelectionButton;
class MyTrucksCustomizePaintSelectionButton;
class MyTrucksCustomizeRimSelectionButton;
class MyTrucksCustomizeVinylSelectionButton;
class MyTrucksCustomizeWindowTintSelectionButton;

// The bridge between the menu's shared colour picker and the one list button whose colour is being edited.
// When a category shows a button's colour (its show-colour event) that button becomes the bridge's only target
// and the picker moves to the colour; a colour the player picks goes to the target as six hex digits, and the
// button shows it again, which previews it and updates the cart. Picking back the colour last shown does
// nothing, so the picker's echo of a colour it was set to never reaches the cart a second time.
//
// A picked colour reaches the targets in the order rim, window tint, LED, paint, interior, vinyl; after a
// show-colour event at most one is set. A category with a colour of its own adds its button here: a
// `temp...SelectionButton` field, and one row in `ForEachTarget` (ColorPickerPanel.cpp) at its place in that
// order. A row's button takes picked colours through its `SetColor(hex)`; `TakesPickedColours` says whether a
// shown button becomes the target at all (the paint's metallic swatches do not, and leave no target).
//
// Each bridge listens to the picker only while it is enabled, and removes only its own listener when
// disabled, so one bridge switched off never silences another.
class ColorPickerPanel : public JovPanel {
public:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The picker's colour: the colour of "#" + hex when that parses, else white.
    void SetCustomizeColor(const std::string& hex);
    // Every target forgotten; the colour last shown stays.
    void ResetSelectionButton();
    // The picker's colour-changed event.
    void OnColorPicked(engine::Color colour);

    engine::Ref<platform::colorpicker::HSVPicker> colorPicker;
    engine::Ref<MyTrucksCustomizeRimSelectionButton> tempRimSelectionButton;
    engine::Ref<MyTrucksCustomizeWindowTintSelectionButton> tempWindowTintSelectionButton;
    engine::Ref<MyTrucksCustomizeLedSelectionButton> tempLedSelectionButton;
    engine::Ref<MyTrucksCustomizePaintSelectionButton> tempPaintSelectionButton;
    engine::Ref<MyTrucksCustomizeInteriorSelectionButton> tempInteriorSelectionButton;
    engine::Ref<MyTrucksCustomizeVinylSelectionButton> tempVinylSelectionButton;
    // The colour last shown for the target: six hex digits RRGGBB, or the text shown when it was none.
    std::string tempColorHexCode;

    ENGINE_COPYABLE_DECLARED;

private:
    template <class Visit>
    static void ForEachTarget(Visit&& visit);

    EventHooks _hooks;
    engine::Ref<platform::colorpicker::HSVPicker> _listening;
};

}  // namespace Jov
