#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Jov {

// One card of the special offer: the item's picture and name picture, a discount tag for a boost and a time
// tag for a driver (both for an item that is both).
class SpecialOfferItem : public engine::Component {
public:
    static constexpr const char* kDiscountText = "%75";
    static constexpr const char* kTimeCountText = "7";
    static constexpr const char* kTimeText = "DAYS";

    void SetContentItem(const std::string& itemId);

    engine::Ref<engine::Image> tagUpImage, tagBaseImage;
    engine::Ref<engine::Text> tagDiscountText, tagTimeCountText, tagTimeText;
    engine::Ref<engine::Image> offerImage, offerNameImage;
};

}  // namespace Jov
