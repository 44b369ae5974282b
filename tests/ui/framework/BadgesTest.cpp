/*
 * Checks when each red dot shows, and how the dot pulses once it does. The badge tests put a
 * PlayFabManager and a RedDotUIManager on one object, pin the manager's clock to a fixed UTC time,
 * fill the cached profile and ad rule, and ask for a status, either by key or through a single
 * check. Records are read at the moment of asking, so a test can change them between two
 * questions. The animation test needs no records; it samples the scale of one pulsing object along
 * game time.
 */
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "models/content/ContentAdRule.h"
#include "models/content/LuckyWheelRuleData.h"
#include "models/content/WatchToEarnRuleData.h"
#include "models/profile/JovNews.h"
#include "models/profile/ProfileAd.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileLuckyWheel.h"
#include "models/profile/ProfileNews.h"
#include "models/profile/ProfileWatchToEarn.h"
#include "models/values/JovTimeData.h"
#include "support/EngineTest.h"
#include "ui/framework/RedDotAnimation.h"
#include "ui/framework/RedDotUIManager.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace chr = std::chrono;

// Builds a UTC time on the full hour, cast to milliseconds because that is the precision
// SetDateTime is given. Stamp(2026, 3, 10, 13) is 13:00 on 10 March 2026, the fixture's "now".
M::Shared<M::JovTimeData> Stamp(int y, int mo, int d, int hour) {
    auto stamp = std::make_shared<M::JovTimeData>();
    stamp->SetDateTime(chr::time_point_cast<chr::milliseconds>(chr::sys_days(chr::year(y) / mo / d) + chr::hours(hour)));
    return stamp;
}

M::Shared<M::JovNews> Message(M::NewsState state) {
    auto message = std::make_shared<M::JovNews>();
    message->NewsState = state;
    return message;
}

// The player's cached records on a fixed UTC clock: 2026-03-10 13:00. The two ad rules reset 60 minutes after
// their last reward, which was at 12:00, so both reset times are exactly now.
class BadgesTest : public testing_support::EngineTest {
protected:
    BadgesTest() {
        GameObject* root = NewObject("GameManager");
        backend = root->Add<Jov::PlayFabManager>();
        badges = root->Add<Jov::RedDotUIManager>();
        // With the clock replaced, the rows can sit exactly on a reset time; against the real
        // clock, "exactly now" could not be hit.
        badges->utcNow = [] { return Stamp(2026, 3, 10, 13)->ToDateTime(); };
        Step();
    }

    // Fresh records for each case: nothing claimed, every ad rewarded at 12:00, no mail.
    void SeedDefaults() {
        // Whole new records replace the old ones, so what one row claims, posts or reschedules
        // cannot reach the next. The nested lists and ad records come from the constructors, which
        // is why they can be filled without being created first.
        Jov::PF_Profile& profile = backend->pfProfile;
        profile.profileDailyLogin = std::make_shared<M::ProfileDailyLogin>();
        profile.profileNews = std::make_shared<M::ProfileNews>();
        profile.profileAd = std::make_shared<M::ProfileAd>();
        profile.profileAd->profileLuckyWheel->LastRewardedTime = Stamp(2026, 3, 10, 12);
        profile.profileAd->profileWatchToEarn->LastRewardedTime = Stamp(2026, 3, 10, 12);
        auto rule = std::make_shared<M::ContentAdRule>();
        rule->LuckyWheelRuleData->AdResetMinute = 60;
        rule->WatchToEarnRuleData->AdResetMinute = 60;
        backend->pfContent.contentAdRule = rule;
    }

    using GameObject = engine::GameObject;
    Jov::PlayFabManager* backend = nullptr;
    Jov::RedDotUIManager* badges = nullptr;
};

TEST_F(BadgesTest, EachKeyFollowsItsRuleAgainstTheCachedRecords) {
    using Seed = std::function<void(Jov::PF_Profile&, M::ContentAdRule&)>;
    struct Row {
        const char* name;
        std::string key;
        Seed seed;
        bool shown;
    };
    const std::string daily = "red_dot_main_menu_daily_login_key";
    const std::string wheel = "red_dot_main_menu_lucky_wheel_key";
    const std::string watch = "red_dot_main_menu_watch_to_earn_key";
    const std::string mail = "red_dot_top_bar_mail_button_key";
    // The date is captured by value because the returned seed runs later, when the arguments of
    // this call are gone. The hour is fixed at 8, so rows differ by calendar date alone.
    const auto claimed = [](int y, int mo, int d) {
        return [=](Jov::PF_Profile& p, M::ContentAdRule&) { p.profileDailyLogin->lastClaimedTime = Stamp(y, mo, d, 8); };
    };
    const auto news = [](std::vector<M::NewsState> states) {
        return [=](Jov::PF_Profile& p, M::ContentAdRule&) {
            for (M::NewsState state : states) p.profileNews->newsList->push_back(Message(state));
        };
    };
    const Seed nothing = [](Jov::PF_Profile&, M::ContentAdRule&) {};
    // Makes all four ruled badges due at once: no daily claim, the wheel reset at 12:00, which is
    // before now, watch-to-earn at its default 13:00, and one unread message. A key that still
    // answers false therefore has no rule behind it, rather than nothing to report.
    const Seed everythingWaiting = [](Jov::PF_Profile& p, M::ContentAdRule& rule) {
        rule.LuckyWheelRuleData->AdResetMinute = 0;
        p.profileNews->newsList->push_back(Message(M::NewsState::Unread));
    };
    // The two ad rules differ at the boundary. A reset at 12:00 + 60 min = 13:00 equals now: the
    // wheel needs a strictly earlier reset and stays dark, while watch-to-earn accepts equality
    // and shows. One minute either way settles it: 59 gives 12:59, so the wheel shows, and 61
    // gives 13:01, so watch-to-earn does not. The year-old claim proves that the whole date is
    // compared, not just day and month.
    const std::vector<Row> rows = {
        {"never claimed", daily, nothing, true},
        {"claimed today", daily, claimed(2026, 3, 10), false},
        {"claimed on this date a year ago", daily, claimed(2025, 3, 10), true},
        {"claimed yesterday", daily, claimed(2026, 3, 9), true},
        {"wheel resets exactly now", wheel, nothing, false},
        {"wheel reset a minute ago", wheel, [](Jov::PF_Profile&, M::ContentAdRule& r) { r.LuckyWheelRuleData->AdResetMinute = 59; }, true},
        {"watch-to-earn resets exactly now", watch, nothing, true},
        {"watch-to-earn resets in a minute", watch, [](Jov::PF_Profile&, M::ContentAdRule& r) { r.WatchToEarnRuleData->AdResetMinute = 61; }, false},
        {"one unread message", mail, news({M::NewsState::Read, M::NewsState::Unread}), true},
        {"every message read", mail, news({M::NewsState::Read, M::NewsState::Read}), false},
        {"no mail", mail, nothing, false},
        {"the company key has no rule", "red_dot_main_menu_company_button_key", everythingWaiting, false},
        {"the talent key has no rule", "red_dot_main_menu_profile_talent_point_button_key", everythingWaiting, false},
        {"the tow service never shows", "red_dot_gameplay_tow_service_key", everythingWaiting, false},
        {"keys are exact", "Red_dot_top_bar_mail_button_key", everythingWaiting, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Seeding has to come first, since each row describes only its difference from the
        // defaults.
        SeedDefaults();
        row.seed(backend->pfProfile, *backend->pfContent.contentAdRule);
        EXPECT_EQ(badges->GetRedDotStatus(row.key), row.shown);
    }
}

TEST_F(BadgesTest, TheMailDotGoesOffWhenAskedAgainAfterTheLastMessageIsRead) {
    SeedDefaults();
    backend->pfProfile.profileNews->newsList->push_back(Message(M::NewsState::Unread));
    EXPECT_TRUE(badges->CheckTopBarMailButton());
    // Changes the message in place, so the second answer can differ only if the list is looked
    // through again.
    backend->pfProfile.profileNews->newsList->front()->NewsState = M::NewsState::Read;
    EXPECT_FALSE(badges->CheckTopBarMailButton());
}

TEST_F(BadgesTest, MissingRecordsShowNoAdDotsAndAMissingRewardTimeIsLongPast) {
    SeedDefaults();
    // The ad record and its rule are still there; just the time is missing. That counts as a
    // reward long ago, so the wheel is due, whereas the missing records further down give no dot.
    backend->pfProfile.profileAd->profileLuckyWheel->LastRewardedTime = nullptr;
    EXPECT_TRUE(badges->CheckLuckyWheel());
    backend->pfProfile.profileAd = nullptr;
    backend->pfContent.contentAdRule = nullptr;
    EXPECT_FALSE(badges->CheckLuckyWheel());
    EXPECT_FALSE(badges->CheckWatchToEarn());
}

using RedDotAnimationTest = testing_support::EngineTest;

// Timeline in game seconds: rest until 1.0, swell until 1.5, shrink until 2.0, rest until 3.0,
// then swell again. The samples fall at 0.95, 1.25, 2.0 and 3.25. The 0.04 tolerance covers waits
// that end on a frame boundary.
TEST_F(RedDotAnimationTest, TheDotSwellsEasedAndShrinksBackAfterEachRestOnGameTime) {
    engine::GameObject* object = NewObject("LuckyWheelRedDot");
    auto* pulse = object->Add<Jov::RedDotAnimation>();
    pulse->dotImage = object->Add<engine::Image>();
    pulse->scaleValue = 1.5f;
    pulse->scaleDuration = 0.5f;
    pulse->restartTime = 1;
    const auto scale = [object] { return object->transform().localScale().x; };
    Step();
    StepSeconds(0.95);
    EXPECT_FLOAT_EQ(scale(), 1) << "resting";
    StepSeconds(0.3);
    const float halfWay = scale();
    // At 1.25 s half of the 0.5 s swell has passed. Out-quad easing gives 1 - (1 - 0.5)² = 0.75 of
    // the way from 1 to 1.5, so the scale is about 1.375.
    EXPECT_NEAR(halfWay, 1 + 0.5f * 0.75f, 0.04) << "half way through the swell, out-quad eased";
    engine::Time::setTimeScale(0);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(scale(), halfWay) << "a paused game holds the pulse";
    engine::Time::setTimeScale(1);
    StepSeconds(0.75);
    EXPECT_NEAR(scale(), 1, 1e-4) << "swelled and shrunk back";
    StepSeconds(1.25);
    EXPECT_NEAR(scale(), halfWay, 0.04) << "the next pulse after the rest";
}

}  // namespace
