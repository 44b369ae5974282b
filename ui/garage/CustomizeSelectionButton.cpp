/*
 * Switches the frames, plates and captions of a garage list button between its looks and resizes
 * its picture to match. Constant tables of member pointers name the parts, and the methods walk
 * them, picking a side by isEquipped and passing on or inverting the selected state. The flags
 * isEquipped and isNull therefore have to be right before those methods run. ShowForSaleLook is
 * the reset that clears them for a refill. A free function turns an item id into the number to
 * show.
 */
#include "ui/garage/CustomizeSelectionButton.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/ScreenParts.h"

namespace Jov {

namespace {

using Button = CustomizeSelectionButton;
using ImagePart = engine::Ref<engine::Image> Button::*;
using PlatePart = engine::Ref<engine::RectTransform> Button::*;

// How a part of the look follows the selection.
enum class Rule { Selected, NotSelected, Untouched };

// The two halves of a row are independent cases, one for each value of isEquipped, and may name
// different images. They share a row only so that one loop serves both.
struct InventoryLookRow {
    ImagePart whenEquipped;
    Rule equippedRule;
    ImagePart whenNotEquipped;
    Rule notEquippedRule;
};

// An owned entry's look: the fitted entry uses the fitted mark and plate, any other the passive frame and the
// owned plate.
constexpr InventoryLookRow kInventoryLook[] = {
    {&Button::equippedImage, Rule::NotSelected, &Button::equippedImage, Rule::Untouched},
    {&Button::equippedTickImage, Rule::NotSelected, &Button::passiveImage, Rule::NotSelected},
    {&Button::activeImage, Rule::Selected, &Button::activeImage, Rule::Selected},
    {&Button::equippedBackgroundActiveImage, Rule::Selected, &Button::ownedBackgroundActiveImage, Rule::Selected},
    {&Button::equippedBackgroundPassiveImage, Rule::NotSelected, &Button::ownedBackgroundPassiveImage, Rule::NotSelected},
};

struct EconomyLookRow {
    ImagePart part;
    Rule rule;
    // Passed over for the none entry.
    bool priced;
};

constexpr EconomyLookRow kEconomyLook[] = {
    {&Button::passiveImage, Rule::NotSelected, false},
    {&Button::activeImage, Rule::Selected, false},
    {&Button::priceBackgroundActiveImage, Rule::Selected, true},
    {&Button::priceBackgroundPassiveImage, Rule::NotSelected, true},
};

// Which parts an owned copy shows as it is filled, fitted or not.
template <class Part>
struct PlateRow {
    // A template because images and plates are reached through member pointers of different types.
    // A row with both flags false hides its part for every owned copy, as the price plate's row
    // does.
    Part part;
    bool fitted;
    bool notFitted;
};

constexpr PlateRow<ImagePart> kOwnedImages[] = {
    {&Button::passiveImage, false, true},
    {&Button::equippedImage, true, false},
    {&Button::equippedTickImage, true, false},
};

constexpr PlateRow<PlatePart> kOwnedPlates[] = {
    {&Button::priceBackground, false, false},
    {&Button::ownedBackground, false, true},
    {&Button::equippedBackground, true, false},
};

void Apply(const engine::Ref<engine::Image>& image, Rule rule, bool state) {
    // Returning here keeps whatever visibility the image already had, which is not the same as
    // hiding it.
    if (rule == Rule::Untouched) return;
    screen_parts::SetActive(image, rule == Rule::Selected ? state : !state);
}

}  // namespace

void CustomizeSelectionButton::ChangeStatusInventory(bool state) {
    for (const InventoryLookRow& row : kInventoryLook) {
        // For a fitted entry with state true, the fitted mark and tick go off, the active frame
        // and the fitted plate's active image come on, and that plate's passive image goes off.
        // The other side's own parts are not touched, so a change of isEquipped also needs
        // ShowOwnedPlates.
        if (isEquipped) Apply(this->*row.whenEquipped, row.equippedRule, state);
        else Apply(this->*row.whenNotEquipped, row.notEquippedRule, state);
    }
    SizePicture(state ? selectedOwnedFrame : unselectedFrame);
}

void CustomizeSelectionButton::ChangeStatusEconomy(bool state) {
    // For the none entry the price plate is left as it stands, not hidden; ShowNoneCaption is what
    // turns it off.
    if (!isNull) screen_parts::SetActive(priceBackground, true);
    for (const EconomyLookRow& row : kEconomyLook)
        if (!row.priced || !isNull) Apply(this->*row.part, row.rule, state);
    SizePicture(state ? selectedForSaleFrame : unselectedFrame);
}

void CustomizeSelectionButton::ShowOwnedPlates() {
    // Takes no account of selection: the passive frame or the fitted mark and tick come back on
    // even for a selected button, so ChangeStatusInventory has to follow to restore the selected
    // look.
    for (const auto& row : kOwnedImages) screen_parts::SetActive(this->*row.part, isEquipped ? row.fitted : row.notFitted);
    for (const auto& row : kOwnedPlates) screen_parts::SetActive(this->*row.part, isEquipped ? row.fitted : row.notFitted);
}

void CustomizeSelectionButton::ShowNoneCaption() {
    // isNull is not set here. The caller needs it set as well, or the next ChangeStatusEconomy
    // turns the price plate back on.
    screen_parts::SetActive(noneText, true);
    screen_parts::SetActive(barImage, false);
    screen_parts::SetActive(priceBackground, false);
}

void CustomizeSelectionButton::ShowForSaleLook() {
    // Cleared along with the images because later status changes read these flags: a leftover
    // isNull would make ChangeStatusEconomy pass over the price plate and its images.
    isOwned = isNull = isEquipped = false;
    for (const auto* shown : {&passiveImage, &priceBackgroundPassiveImage}) screen_parts::SetActive(*shown, true);
    for (const auto* hidden : {&activeImage, &equippedImage, &equippedTickImage, &priceBackgroundActiveImage})
        screen_parts::SetActive(*hidden, false);
    screen_parts::SetActive(priceBackground, true);
    screen_parts::SetActive(ownedBackground, false);
    screen_parts::SetActive(equippedBackground, false);
    screen_parts::SetActive(noneText, false);
    screen_parts::SetActive(barImage, true);
    SizePicture(unselectedFrame);
}

void CustomizeSelectionButton::UpdateOrderText(int number) {
    order = number;
    const std::string text = std::to_string(number);
    for (const auto* part : {&barCountPassiveText, &barCountActiveText, &barCountEquippedText})
        screen_parts::SetText(*part, text);
}

void CustomizeSelectionButton::ClearOrderText() {
    // Zero cannot be mistaken for a number taken from an id, since ItemIdNumber gives 1 or more.
    order = 0;
    for (const auto* part : {&barCountPassiveText, &barCountActiveText, &barCountEquippedText})
        screen_parts::SetText(*part, "");
}

void CustomizeSelectionButton::SizePicture(const PictureFrame& frame) {
    engine::RectTransform* rect = barImage ? barImage->gameObject().Get<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // With the default frames, selecting a part for sale takes the picture from 350 by 230 at
    // offset -6.5 to 400 by 260 at offset 17.
    rect->setSize({frame.width, frame.height});
    rect->setAnchorOffset({frame.x, frame.y});
}

std::optional<int> ItemIdNumber(const std::string& itemId) {
    const std::size_t cut = itemId.rfind('_');
    // Without an underscore the whole id is the piece. For example, "rim_07" gives "07", which
    // reads as 7 and returns 8, while "rim_" leaves an empty piece and returns none.
    const std::string_view piece = cut == std::string::npos ? std::string_view(itemId) : std::string_view(itemId).substr(cut + 1);
    // Nine digits give at most 999999999, so the value and the added 1 both fit a 32-bit int.
    if (piece.empty() || piece.size() > 9) return std::nullopt;
    // from_chars would accept a leading minus, so "rim_-3" has to be turned away here.
    for (const char c : piece)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
    return value + 1;
}

ENGINE_COPYABLE_DEFINE(CustomizeSelectionButton, engine::Component, ItemId, barImage, passiveImage, activeImage,
                       equippedImage, equippedTickImage, noneText, barCountPassiveText, barCountActiveText,
                       barCountEquippedText, priceBackground, priceBackgroundPassiveImage, priceBackgroundActiveImage,
                       ownedBackground, ownedBackgroundPassiveImage, ownedBackgroundActiveImage, equippedBackground,
                       equippedBackgroundPassiveImage, equippedBackgroundActiveImage, priceText, priceImage,
                       selectButton, isOwned, isNull, isEquipped, order);

}  // namespace Jov
