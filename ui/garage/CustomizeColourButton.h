#pragma once

#include <optional>
#include <string>

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "ui/garage/CustomizeSelectionButton.h"

namespace engine {
class Material;
class RectTransform;
}  // namespace engine

namespace Jov {

// A list button of a part the player colours (rims, interiors, LEDs): the colour it carries, the free plate of
// a truck's standard part, and what the cart holds for it.
//
// A part already owned is never charged again, and showing a colour buys nothing by itself. Each colour shown
// on the button is weighed against the colour the cart already holds for it (`queuedColour`): the same colour
// queues nothing; the colour saved with the copy owned for this truck queues that copy to be fitted, free; any
// other colour queues the part as a purchase in that colour. The preview material is never asked, so a
// spawner that has not yet recoloured the preview cannot make the player pay.
class CustomizeColourButton : public CustomizeSelectionButton {
public:
    // The colour shown on the button: nothing, the owned copy fitted, or the part bought in it, as above.
    void TakeShownColour(const std::string& colorHexCode);
    // The colour is now the one the cart holds for this button, with nothing queued for it.
    void HoldColour(const std::string& colorHexCode) { queuedColour = colorHexCode; }
    // The part for sale in the colour the button carries; a part without a price is not for sale in any colour.
    virtual void ChangeColor() {}

    // The free plate of a truck's standard part, in its three looks.
    engine::Ref<engine::RectTransform> freeArea, freeAreaPassive, freeAreaActive, freeAreaEquipped;
    // Six hex digits RRGGBB.
    std::string ColorHexCode;
    // The colour saved with the copy owned for the selected truck; empty when it owns none.
    std::string savedColour;
    // The colour the cart holds for this button; empty while it holds none.
    std::string queuedColour;

    ENGINE_COPYABLE_DECLARED;

protected:
    // The owned copy to be fitted in its saved colour.
    virtual void FitOwned() {}
};

// The colour of "#" + the text, when it is one.
std::optional<engine::Color> ParseHexColour(const std::string& colorHexCode);

// Whether two colour texts name the same colour (a text that is no colour equals nothing).
bool SameColour(const std::string& a, const std::string& b);

// The colour shown on a preview material's main colour; none when the text is no colour, which leaves the
// material as it was.
std::optional<engine::Color> PreviewColour(engine::Material* material, const std::string& colorHexCode);

}  // namespace Jov
