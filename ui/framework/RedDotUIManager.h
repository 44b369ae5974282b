#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace Jov {

// Answers whether a button's red dot shows, from the backend client's cached records at the moment it is
// asked; it keeps no badge state, so a dot changes only when its screen asks again. A key without a rule never
// shows. Times are compared in UTC.
class RedDotUIManager : public engine::Component {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    static constexpr std::string_view kTopBarMailKey = "red_dot_top_bar_mail_button_key";
    static constexpr std::string_view kLuckyWheelKey = "red_dot_main_menu_lucky_wheel_key";
    static constexpr std::string_view kDailyLoginKey = "red_dot_main_menu_daily_login_key";
    static constexpr std::string_view kWatchToEarnKey = "red_dot_main_menu_watch_to_earn_key";
    static constexpr std::string_view kTowServiceKey = "red_dot_gameplay_tow_service_key";

    static inline engine::Ref<RedDotUIManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    bool GetRedDotStatus(std::string_view key) const;

    // Any unread message in the mail. It reads only the backend client's records, so it answers without an
    // instance too.
    static bool CheckTopBarMailButton();
    // The wheel's ad rewards again once its reset time has passed (strictly).
    bool CheckLuckyWheel() const;
    // Never claimed, or last claimed on another UTC date.
    bool CheckDailyLogin() const;
    // Watch-to-earn rewards again from its reset time on.
    bool CheckWatchToEarn() const;
    bool CheckTowService() const { return false; }

    // The current UTC time; tests set their own.
    std::function<DateTime()> utcNow;

    ENGINE_COPYABLE(engine::Component, utcNow);

private:
    DateTime Now() const;

    bool _isInitialized = false;
};

}  // namespace Jov
