#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Jov {

// One slice of the lucky wheel: the catalogue item it stands for, its picture and its amount or name. The
// wheel screen makes the slices from one template and turns them for the big reward.
class WheelPieRewardItem : public engine::Component {
public:
    // Text colours of the currency slices, by the item's class.
    static constexpr const char* kCashColor = "#B1FFAD";
    static constexpr const char* kDiamondColor = "#B4D2FF";
    static constexpr const char* kTruckCoinColor = "#FFD75C";

    // Shows the item; an id the catalogue does not hold leaves the slice as it was.
    void Set(const std::string& itemId);

    std::string ItemId;
    engine::Ref<engine::Image> backgroundImage, itemImage;
    engine::Ref<engine::Text> itemCountText, ownedText;

    ENGINE_COPYABLE(engine::Component, ItemId, backgroundImage, itemImage, itemCountText, ownedText);
};

}  // namespace Jov
