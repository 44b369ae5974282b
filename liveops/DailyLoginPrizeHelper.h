#pragma once

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct DailyLoginPrize;
struct IEconomyItem;
template <class T>
struct EconomyItem;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov::Helper {

// The picture and count of a daily-login item prize, shared by the calendar cells and the congratulations.
// Only a truck of the current catalogue has a look of its own (its picture, no count); any other prize, and
// an id the catalogue does not hold, leaves the picture and the count as they were.
class DailyLoginPrizeHelper {
public:
    DailyLoginPrizeHelper() = delete;

    static void SetDailyLoginPrize(const MAVO3::Server::Domain::Models::DailyLoginPrize& prize, engine::Image* image,
                                   engine::Text* count);
    static void SetProperties(
        const MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::IEconomyItem>& entry,
        const MAVO3::Server::Domain::Models::DailyLoginPrize& prize, engine::Text* count, engine::Image* image);

    // The daily-login parts' picture and text requests; nothing for a part the scene left out.
    static void SetSprite(const std::string& key, engine::Image* image);
    static void SetText(const std::string& key, engine::Text* text, const std::string& suffix = "");
};

}  // namespace Jov::Helper
