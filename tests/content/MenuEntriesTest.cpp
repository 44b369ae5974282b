#include <gtest/gtest.h>

#include <string>

#include "app/GameRun.h"

namespace {

// One row per button of the main menu and of the top bar, pressed in the menu scene as the game builds it
// from a returning player's main menu: what the press opens is shown, the way out gives the main menu back,
// and a main-menu button takes a press again. A screen later work builds opens nothing yet: the press leaves
// the main menu as it was, so the back key still asks whether to quit.
struct Entry {
    const char* button;
    // The screen the press shows, as the runner names it; none: the main menu stays (nothing opens yet, or
    // what opens is a pop-up over it).
    const char* opens;
    // The way back to the main menu; none where the press left it.
    const char* back;
    // The screen comes with a later issue; until it lands the press opens nothing. When it lands, the row
    // names the screen and its way back.
    bool screenToCome = false;
};

constexpr const char* kBackKey = "back\n";
constexpr const char* kNothing = "";

const Entry kEntries[] = {
    {"Upgrade", "MyTrucksUpgrade", kBackKey},
    {"Upgrade", "MyTrucksUpgrade", "press Back\n"},
    {"Avatar", "Character", kBackKey},
    {"Customize", "MyTrucksCustomize", kBackKey},
    {"Customize", "MyTrucksCustomize", "press Back\n"},
    // The garage cell comes back under the loading cover, which then lifts.
    {"BackToGarage", kNothing, "wait 2\n"},
    {"FollowUs", kNothing, kBackKey},
    // Leaving the offer asks first; the question's close leaves.
    {"SpecialOffer", "SpecialOffer", "back\nwait 1\npress Close\n"},
    {"SpecialOffer", "SpecialOffer", "press Back\nwait 1\npress Close\n"},
    {"LuckyWheel", "LuckyWheel", kBackKey},
    {"LuckyWheel", "LuckyWheel", "press Back\n"},
    {"DailyLogin", "DailyLogin", kBackKey},
    {"DailyLogin", "DailyLogin", "press Back\n"},
    {"Vip", "Vip", "press Back\n"},
    {"WatchEarn", "WatchToEarn", kBackKey},
    {"WatchEarn", "WatchToEarn", "press Back\n"},
    {"ProPack", "ProPack", kBackKey},
    {"ProPack", "ProPack", "press Close\n"},
    // The top bar.
    {"Profile", "ProfileRoot", kBackKey},
    {"Mail", "Mail", kBackKey},
    {"Settings", "Settings", kBackKey},
    {"Shop", "Shop", kBackKey},
    {"Shop", "Shop", "press Back\n"},
    {"Friends", kNothing, kNothing, true},
};

class MenuEntriesTest : public app_testing::GameRun {};

TEST_F(MenuEntriesTest, EveryMainMenuAndTopBarButtonOpensItsScreenAndGivesTheMainMenuBack) {
    ASSERT_TRUE(Run(app_testing::kFirstRun)) << startFailure << seen.str();
    Restart();
    // Today's daily login claimed, which ends the tutorial, and the offer the main menu then makes by itself
    // once (when it shows again) closed: neither opens over the rows below.
    ASSERT_TRUE(Run("wait-screen MainMenu\nwait 2\nclaim-daily-login\nwait 1\npress Vip\nwait-screen Vip\npress Back\n"
                    "wait-screen ProPack\nback\nwait-screen MainMenu\nwait 4\n"))
        << seen.str();
    for (const Entry& entry : kEntries) {
        SCOPED_TRACE(std::string(entry.button) + (entry.screenToCome ? " (its screen is still to come)" : ""));
        std::string script = "wait-screen MainMenu\npress " + std::string(entry.button) + "\nwait 1\n";
        if (*entry.opens) script += "wait-screen " + std::string(entry.opens) + "\n";
        script += entry.back;
        // Back on the main menu, the back key asks whether to quit and asks no more when pressed again.
        script += "wait-screen MainMenu\nwait 1\nback\nwait-screen QuitGamePopup\nback\nwait-screen MainMenu\n";
        // And a main-menu button takes the press.
        script += "press Avatar\nwait-screen Character\nback\nwait-screen MainMenu\nwait 1\n";
        const auto parsed = content::play::ParseScript(script);
        ASSERT_TRUE(parsed.Ok()) << parsed.error;
        seen.str("");
        EXPECT_TRUE(player->Play(parsed.actions)) << player->failure() << "\n" << seen.str();
    }
}

}  // namespace
