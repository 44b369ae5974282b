/*
 * Fills one offer card from the item id alone: the id names the picture, the id plus "_name" the
 * name picture, and words inside it decide the tags.
 */
#include "liveops/SpecialOfferItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIManager.h"

namespace Jov {

using screen_parts::SetActive;

void SpecialOfferItem::SetContentItem(const std::string& itemId) {
    // Without a UI manager the pictures are left alone and the tags are still set.
    if (UIManager* ui = UIManager::Instance.get()) {
        if (offerImage) ui->SetImageSpriteAsync(itemId, offerImage.get());
        if (offerNameImage) ui->SetImageSpriteAsync(itemId + "_name", offerNameImage.get());
    }
    // Case-sensitive, and matched anywhere in the id: "boost_driver" gets both tags, "Boost" gets
    // none.
    const bool boost = itemId.find("boost") != std::string::npos;
    const bool driver = itemId.find("driver") != std::string::npos;
    if (boost || driver) {
        SetActive(tagUpImage, true);
        SetActive(tagBaseImage, true);
    }
    if (boost) {
        SetActive(tagDiscountText, true);
        screen_parts::SetText(tagDiscountText, kDiscountText);
    }
    if (driver) {
        SetActive(tagTimeCountText, true);
        SetActive(tagTimeText, true);
        screen_parts::SetText(tagTimeCountText, kTimeCountText);
        screen_parts::SetText(tagTimeText, kTimeText);
    }
}

}  // namespace Jov
