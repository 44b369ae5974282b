/*
 * Fills one wheel slice from a catalogue item id. Set keeps the id, has LuckyWheelPrize look the
 * prize up and draw picture and text, then tints the text by the prize's kind.
 */
#include "liveops/WheelPieRewardItem.h"

#include <utility>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/LuckyWheelPrize.h"

namespace Jov {

namespace {

// The colour of a currency slice's amount; none for a class without one, which keeps the template's.
bool ColourOf(const std::string& itemClass, engine::Color& colour) {
    // The first member of each pair is compared as a whole, case-sensitive class name: "TruckCoin"
    // passes two entries and yields #FFD75C.
    static const std::pair<const char*, const char*> kColours[] = {{"Cash", WheelPieRewardItem::kCashColor},
                                                                   {"Diamond", WheelPieRewardItem::kDiamondColor},
                                                                   {"TruckCoin", WheelPieRewardItem::kTruckCoinColor}};
    for (const auto& [name, hex] : kColours)
        if (itemClass == name) return engine::Color::TryParseHtmlString(hex, colour);
    return false;
}

}  // namespace

void WheelPieRewardItem::Set(const std::string& itemId) {
    ItemId = itemId;
    const LuckyWheelPrize prize = LuckyWheelPrize::Of(itemId);
    prize.ShowOn(itemImage.get(), itemCountText.get());
    // Only the text's colour is left to set, so a slice without a text stops here.
    if (!itemCountText) return;
    engine::Color colour;
    // The colour is used only after ColourOf returns true; otherwise the text keeps the colour it
    // has.
    if (prize.kind == LuckyWheelPrize::Kind::Currency && ColourOf(prize.itemClass, colour)) itemCountText->setColor(colour);
    if (prize.kind == LuckyWheelPrize::Kind::Items) itemCountText->setColor(engine::Color::black());
}

}  // namespace Jov
