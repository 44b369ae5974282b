#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Jov {

// What every list button of the garage's part categories shows: the part's picture, its number, a frame, and
// one of three plates (the price of a part for sale, the owned plate, the fitted plate with its tick). The
// category's own button (`CustomizeCategoryButton`) fills it from an entry and raises the slot events; the looks
// here are the same in every category.
//
// A button's look is one of four, each a table of which parts show: fitted and not selected, owned, for sale,
// and selected (the active frame and the active plate). The number texts are written together.
class CustomizeSelectionButton : public engine::Component {
public:
    // The part picture's frame: selected owned parts and the none entry, selected parts for sale, unselected.
    struct PictureFrame {
        float width, height, x, y;
    };
    static constexpr PictureFrame kSelectedOwned{350, 260, 0, 17};
    static constexpr PictureFrame kSelectedForSale{400, 260, 0, 17};
    static constexpr PictureFrame kUnselected{350, 230, 0, -6.5f};
    // The square pictures of the horns and the window tints.
    static constexpr PictureFrame kSelectedSquare{225, 225, 0, 20};
    static constexpr PictureFrame kUnselectedSquare{200, 200, 0, 0};

    // An owned entry (or the none entry) selected or not; the fitted plate's images for a fitted entry, the
    // owned plate's otherwise. A category whose owned look has more parts states its own.
    virtual void ChangeStatusInventory(bool state);
    // An entry for sale selected or not; the none entry shows no price plate.
    virtual void ChangeStatusEconomy(bool state);
    // The number shown, on all three number texts.
    void UpdateOrderText(int order);
    // No number at all, for an item id that carries none.
    void ClearOrderText();

    // The plates of an owned copy, fitted (`isEquipped`) or not.
    void ShowOwnedPlates();
    // The none entry's caption in place of a picture, and no price.
    void ShowNoneCaption();
    // A pooled button refilled for another entry: the for-sale look, unselected, with no flag left over from
    // the entry it showed before.
    void ShowForSaleLook();

    std::string ItemId;
    engine::Ref<engine::Image> barImage;
    engine::Ref<engine::Image> passiveImage, activeImage;
    engine::Ref<engine::Image> equippedImage, equippedTickImage;
    engine::Ref<engine::Text> noneText;
    engine::Ref<engine::Text> barCountPassiveText, barCountActiveText, barCountEquippedText;
    engine::Ref<engine::RectTransform> priceBackground;
    engine::Ref<engine::Image> priceBackgroundPassiveImage, priceBackgroundActiveImage;
    engine::Ref<engine::RectTransform> ownedBackground;
    engine::Ref<engine::Image> ownedBackgroundPassiveImage, ownedBackgroundActiveImage;
    engine::Ref<engine::RectTransform> equippedBackground;
    engine::Ref<engine::Image> equippedBackgroundPassiveImage, equippedBackgroundActiveImage;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> priceImage;
    engine::Ref<engine::Button> selectButton;
    bool isOwned = false;
    bool isNull = false;
    bool isEquipped = false;
    // The number shown; 0 while none is.
    int order = 0;
    // The picture's frames of this category's looks.
    PictureFrame selectedOwnedFrame = kSelectedOwned;
    PictureFrame selectedForSaleFrame = kSelectedForSale;
    PictureFrame unselectedFrame = kUnselected;

    ENGINE_COPYABLE_DECLARED;

protected:
    void SizePicture(const PictureFrame& frame);
    // A category whose picture has one selected frame for both looks.
    void UseFrames(const PictureFrame& selected, const PictureFrame& unselected) {
        selectedOwnedFrame = selectedForSaleFrame = selected;
        unselectedFrame = unselected;
    }
    // The one click listener of the select button, replaced at every fill.
    ControlHooks _click;
};

// The number a list button shows for a catalogue item id: its last "_"-separated piece read as a decimal
// number, plus 1; none when that piece is not a decimal number of at most nine digits.
std::optional<int> ItemIdNumber(const std::string& itemId);

}  // namespace Jov
