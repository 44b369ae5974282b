#pragma once

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Jov {

// How the wheel shows one catalogue item, on a slice and in the congratulations: a bundle of currencies by its
// first currency's picture and amount, a bundle of items by its first item's picture and the item's name, an
// empty bundle by its own picture. An item that is no bundle (a character, say) shows its own picture and
// name, so the pop-up never keeps the text of the prize before it.
struct LuckyWheelPrize {
    enum class Kind { Unknown, Currency, Items };

    Kind kind = Kind::Unknown;
    std::string itemClass;
    // The sprite's key and the text beside it.
    std::string spriteKey;
    std::string text;

    // From the cached catalogue; Unknown for an id it does not hold.
    static LuckyWheelPrize Of(const std::string& itemId);

    // The picture and the text, each on a part the scene may leave out; an Unknown prize changes nothing.
    void ShowOn(engine::Image* image, engine::Text* countText) const;
};

}  // namespace Jov
