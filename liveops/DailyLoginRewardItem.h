#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct DailyLoginPrize;
struct JovCurrency;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// One cell of the daily-login calendar: a prize of a day, the overlay of a claimed day, and a claim button.
// Whichever cell is pressed, a claim asks for the next day, and only while today's prize is still unclaimed
// (the button's state alone never sends one); the backend decides what is granted.
class DailyLoginRewardItem : public engine::Component {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    // The picture sizes of a prize and of a truck prize.
    static constexpr float kPrizeImageSize = 220;
    static constexpr float kTruckImageSize = 300;

    void Set(const MAVO3::Server::Domain::Models::JovCurrency& currency, int dayCount);
    void Set(const MAVO3::Server::Domain::Models::DailyLoginPrize& prize, int dayCount);
    void SetSizeForTruck(const MAVO3::Server::Domain::Models::DailyLoginPrize& prize);
    void SetBoughtFilter(bool state);
    void SetClaimButton(bool state);

    // The cell's reward: the currency code and amount ("CM500"), or the item prize's id; its object's name too.
    std::string ItemId;
    engine::Ref<engine::Text> dayText, itemCount, itemName;
    // The background is optional.
    engine::Ref<engine::Image> itemBackground, itemImage;
    engine::Ref<engine::GameObject> boughtFilter;
    // Its first child is the claim highlight.
    engine::Ref<engine::Button> claimButton;
    // Now, in UTC, for the claim rule; the system clock unless set (the screen gives its cells its own).
    std::function<DateTime()> utcNow;

    ENGINE_COPYABLE_DECLARED;

private:
    void SetDayAndListener(int dayCount);
    void SetImageSize(float size);
    void OnClaim();
    engine::GameObject* ClaimHighlight() const;
};

}  // namespace Jov
