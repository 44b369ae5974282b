#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "ui/menu/BackHandlerList.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Toggle;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct DailyLogin;
struct DailyLoginData;
struct ProfileDailyLogin;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

class DailyLoginRewardItem;

// The daily-login screen over the main menu: the active campaign as a calendar of four weeks of seven days,
// the week holding the next day to claim shown on opening, a claim of the next day once per UTC calendar day,
// and the congratulations once the backend has granted it. The backend decides which day is granted and what
// it holds; the screen only reads the cached campaign and the player's day count and last claim.
//
// Without an active campaign nothing can be claimed and nothing fails; a complete campaign shows its days
// claimed and no claim button. Its object is active only while it is open, so its handlers, its back button
// and its back-key entry exist only then. Dates are UTC.
class DailyLoginPanel : public JovPanel {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    static constexpr int kDaysPerWeek = 7;
    static constexpr int kWeeks = 4;
    static constexpr float kCongratulationsFadeSeconds = 0.2f;

    // Today's prize counts as claimed when the last claim lies on today's day of the year of this year or a
    // later one. None recorded is never claimed.
    static bool ClaimedToday(const MAVO3::Server::Domain::Models::ProfileDailyLogin* profile, DateTime now);
    // A claim may go out when today's day of the year lies after the last claim's, or this year after the
    // last claim's year: so a claim on 1 January follows one on 31 December.
    static bool MayClaim(const MAVO3::Server::Domain::Models::ProfileDailyLogin* profile, DateTime now);
    // The campaign in force: the first whose id is the active one; none when the content names none.
    static const MAVO3::Server::Domain::Models::DailyLogin* ActiveCampaign();

    void OnEnabled() override;
    void OnDisabled() override;
    // A faded-out screen takes no touches and a shown one does.
    void OnAfterFrame() override;

    void ShowDailyLoginPanel();
    // Fills the cells with the days of that week (0 to 3).
    void SelectWeek(int weekIndex);
    // The back key: only while this screen is visible.
    void BackButtonClick();

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Toggle> week1Button, week2Button, week3Button, week4Button;
    engine::Ref<engine::Image> bigRewardImage;
    // Cells 0 to 6 are the days of the week shown.
    std::vector<engine::Ref<DailyLoginRewardItem>> dailyLoginRewardItemList;
    engine::Ref<engine::PanelGroup> congratulationsPanel;
    // The day the next claim grants; none while the campaign is complete or absent.
    std::shared_ptr<MAVO3::Server::Domain::Models::DailyLoginData> selectedDailyLoginData;
    // Carries the screen's entrance animation.
    engine::Ref<engine::GameObject> basePanel;
    // Set by the tutorial's daily-login step: the back button then leaves the showroom too.
    bool tutorial = false;
    // Now, in UTC; the system clock unless set. The cells take it from the screen.
    std::function<DateTime()> utcNow;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnDailyLoginRewardClaimed();
    void ShowDailyLoginRewardClaimPanel(bool state, MAVO3::Server::Domain::Models::DailyLoginData& day);
    void OnBackButton();
    void OnWeek1(bool on);
    void OnWeek2(bool on);
    void OnWeek3(bool on);
    void OnWeek4(bool on);
    DailyLoginRewardItem* Cell(int index) const;
    int DayCount() const;
    DateTime Now() const;

    EventHooks _hooks;
    ControlHooks _controls;
    BackKeyHooks _backKey;
};

}  // namespace Jov
