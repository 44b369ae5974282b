/*
 * Decides what showing a colour on a list button does to the cart, comparing parsed colours rather
 * than their texts. TakeShownColour filters out unreadable and repeated colours, then calls
 * FitOwned or ChangeColor, virtual steps that do nothing unless a derived button overrides them.
 */
#include "ui/garage/CustomizeColourButton.h"

#include "engine/rendering/Material.h"
#include "engine/ui/RectTransform.h"

namespace Jov {

std::optional<engine::Color> ParseHexColour(const std::string& colorHexCode) {
    engine::Color colour;
    if (colorHexCode.empty() || !engine::Color::TryParseHtmlString("#" + colorHexCode, colour)) return std::nullopt;
    return colour;
}

bool SameColour(const std::string& a, const std::string& b) {
    const auto first = ParseHexColour(a);
    const auto second = ParseHexColour(b);
    if (!first || !second) return false;
    const float dr = first->r - second->r, dg = first->g - second->g, db = first->b - second->b, da = first->a - second->a;
    // This is a squared distance, so 1e-10 allows a total gap of about 0.00001 over the four
    // channels, alpha included.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

std::optional<engine::Color> PreviewColour(engine::Material* material, const std::string& colorHexCode) {
    const auto colour = ParseHexColour(colorHexCode);
    if (colour && material) material->SetColor(engine::Material::kMainColor, *colour);
    return colour;
}

void CustomizeColourButton::TakeShownColour(const std::string& colorHexCode) {
    // While the cart holds no colour, SameColour is false here, so the first readable colour gets
    // through.
    if (!ParseHexColour(colorHexCode) || SameColour(colorHexCode, queuedColour)) return;
    // The events may refill this button: the colour it settles on is kept first.
    queuedColour = colorHexCode;
    if (SameColour(colorHexCode, savedColour)) {
        FitOwned();
        return;
    }
    // ChangeColor takes no argument and works from the colour the button carries, so that is
    // written first.
    ColorHexCode = colorHexCode;
    ChangeColor();
}

ENGINE_COPYABLE_DEFINE(CustomizeColourButton, CustomizeSelectionButton, freeArea, freeAreaPassive, freeAreaActive,
                       freeAreaEquipped, ColorHexCode, savedColour, queuedColour);

}  // namespace Jov
