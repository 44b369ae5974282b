#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>

#include "app/GameRun.h"
#include "backend/PlayFabManager.h"
#include "gameplay/MissionManager.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/profile/ProfileGeneral.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;

using app_testing::kFirstRun;

class RoadTest : public app_testing::GameRun {};

TEST_F(RoadTest, ANewPlayerCreatesAProfileAndTheNextStartGoesStraightToTheMenu) {
    ASSERT_TRUE(Run(kFirstRun)) << startFailure << seen.str();
    for (const char* line : {"Screen: Splash", "Screen: PrivacyPolicy", "Screen: AgeLimit", "Screen: Login",
                             "Signed in (Guest), a new account", "Screen: CreateProfile",
                             "The name must have 2 to 15 characters", "Profile created",
                             "Profile state: Tutorial", "Backend start-up finished", "Managers initialised",
                             "Menu scene loaded", "Screen: MainMenu"})
        EXPECT_TRUE(Saw(line)) << line << "\n" << seen.str();
    EXPECT_TRUE(seen.str().find("Balances: cash ") != std::string::npos) << seen.str();
    // The age screen keeps the player until a date is chosen.
    EXPECT_EQ(seen.str().find("Screen: Login"), seen.str().rfind("Screen: Login"));

    const auto& backend = *Jov::PlayFabManager::Instance;
    EXPECT_EQ(backend.pfAuthentication.DisplayName, "Alex");
    const auto& characters = backend.pfInventory.characterList;
    EXPECT_TRUE(std::any_of(characters.begin(), characters.end(),
                            [](const auto& c) { return c && c->ItemId == "character_female_000"; }))
        << "the chosen character was granted";

    Restart();
    ASSERT_TRUE(Run("")) << seen.str();
    EXPECT_TRUE(Saw("Signed in (Guest) as Alex")) << seen.str();
    EXPECT_TRUE(Saw("Menu scene loaded")) << seen.str();
    EXPECT_TRUE(Saw("Screen: MainMenu")) << seen.str();
    for (const char* screen : {"Screen: PrivacyPolicy", "Screen: Login", "Screen: CreateProfile"})
        EXPECT_FALSE(Saw(screen)) << screen << "\n" << seen.str();
    EXPECT_FALSE(Saw("Profile created"));

    // The menu's start posts the player's values and reads the leaderboards back.
    for (int frame = 0; frame < 120; ++frame) runtime().Step(kFrame);
    const auto& experience = Jov::PlayFabManager::Instance->pfLeaderboard.ExperienceList;
    EXPECT_TRUE(std::any_of(experience.begin(), experience.end(), [](const auto& row) { return row.DisplayName == "Alex"; }))
        << experience.size() << " rows";
}

TEST_F(RoadTest, AnActionTheShownScreenCannotTakeStopsTheRunAndSaysWhy) {
    EXPECT_FALSE(Run("wait-screen PrivacyPolicy\npress Agree\nenter-birthdate 1990-05-17\npress Confirm\n"
                     "wait-screen Login\npress Facebook\n"));
    EXPECT_EQ(player->failure(), "line 6: the screen Login has no button Facebook (it has Google, Guest)");
    EXPECT_TRUE(Saw("Stopped: " + player->failure())) << seen.str();
}

TEST_F(RoadTest, APressOnAButtonOfAScreenNotShownFailsAndNamesWhatCaughtIt) {
    EXPECT_FALSE(Run("wait-screen PrivacyPolicy\npress Agree\nwait-screen AgeLimit\nenter-birthdate 1990-05-17\n"
                     "press Confirm\nwait-screen Login\npress Agree\n"));
    EXPECT_EQ(player->failure(), "line 7: the press on Agree was caught by BackgroundImage on the screen Login");
}

TEST_F(RoadTest, ADateThatDoesNotExistIsRefusedOnTheAgeScreen) {
    EXPECT_FALSE(Run("wait-screen PrivacyPolicy\npress Agree\nwait-screen AgeLimit\nenter-birthdate 2001-02-29\n"));
    EXPECT_EQ(player->failure(), "line 4: the date 2001-02-29 cannot be chosen");
}

// A script saved in Latin-1 types bytes no one else can read; other names show nothing or carry controls.
// Each is refused on the name screen with its own reason, and the game goes on to the name it takes.
TEST_F(RoadTest, ANameThatIsNotShownTextIsRefusedWithItsReasonAndTheGameGoesOn) {
    // The first road up to its first name.
    const std::string firstRun = kFirstRun;
    std::string script = firstRun.substr(0, firstRun.find("enter-name "));
    for (const char* name : {"Al\xE9x", "\xE2\x80\x8B\xE2\x80\x8B\xE2\x80\xAE", "Al\x1B[2Jex"})
        script += std::string("enter-name ") + name + "\npress Confirm\nwait-screen Error\npress Exit\nwait-screen CreateProfile\n";
    script += "enter-name Alex\npress Confirm\nwait-scene Menu\n";
    ASSERT_TRUE(Run(script.c_str())) << startFailure << seen.str();
    for (const char* line :
         {"The name is refused: The name holds characters that could not be read as text. Type it again.",
          "The name is refused: The name must have at least one character others can see.",
          "The name is refused: A name cannot hold control characters such as tabs or line breaks. Type it again "
          "without them."})
        EXPECT_TRUE(Saw(line)) << line << "\n" << seen.str();
    EXPECT_FALSE(Saw("The name must have 2 to 15 characters")) << seen.str();
    EXPECT_EQ(Jov::PlayFabManager::Instance->pfAuthentication.DisplayName, "Alex");
}

}  // namespace

namespace {

// A script meets what the game shows: the wait ends on the frame the line is printed (the sign-in comes
// frames after the press), a line printed earlier ends it at once, and the action's own echo never counts.
TEST_F(RoadTest, WaitPrintWaitsForALineThePlayerSawAndGivesUpAtTheFrameLimit) {
    ASSERT_TRUE(Run("wait-print Screen: PrivacyPolicy\npress Agree\nenter-birthdate 1990-05-17\npress Confirm\n"
                    "wait-screen Login\npress Guest\nwait-print Signed in (Guest)\nwait-print Screen: Splash\n"
                    "wait-screen CreateProfile\nenter-name Alex\nchoose-character character_female_000\n"
                    "press Confirm\n"))
        << seen.str();
    const std::string text = seen.str();
    EXPECT_LT(text.find("Signed in (Guest)"), text.find("> wait-print Screen: Splash")) << text;

    Restart();
    EXPECT_FALSE(Run("wait-print Nobody prints this\n"));
    EXPECT_EQ(player->failure(), "line 1: gave up waiting for a line with \"Nobody prints this\"");
}

// A wait for a screen that never comes names its script line, counted with the comment and the blank line.
TEST_F(RoadTest, AWaitThatGivesUpNamesItsLine) {
    EXPECT_FALSE(Run("# nowhere\n\nwait-screen Nowhere\n"));
    EXPECT_EQ(player->failure(), "line 3: gave up waiting for the screen Nowhere");
    EXPECT_NE(seen.str().find("Stopped: line 3: gave up waiting for the screen Nowhere\n"), std::string::npos) << seen.str();
}

// What the flushes have sent on: all that a file or a pipe holds when the game is killed.
class FlushedText : public std::stringbuf {
public:
    std::string flushed;

protected:
    int sync() override {
        flushed = str();
        return 0;
    }
};

// Each line, the echo of an action among them, is flushed as it is printed, so a killed game leaves them all.
TEST_F(RoadTest, EveryLineIsFlushedAsItIsPrinted) {
    content::RegisterAll();
    content::StartBackend(runtime(), false);
    engine::Scenes::Load(content::kStartupScene);
    FlushedText text;
    std::ostream out(&text);
    content::play::Player road(out, [this] { return runtime().Step(kFrame); });
    const auto script = content::play::ParseScript("wait-screen PrivacyPolicy\nenter-birthdate 1990-05-17\n");
    ASSERT_TRUE(script.Ok()) << script.error;
    EXPECT_FALSE(road.Play(script.actions)) << "the notice asks for no birth date";
    EXPECT_NE(text.str().find("> enter-birthdate 1990-05-17\nStopped: line 2: "), std::string::npos) << text.str();
    EXPECT_EQ(text.flushed, text.str());
}

TEST_F(RoadTest, AGarageCommandForAPartNoStoreSellsOrThePlayerDoesNotOwnStopsTheRun) {
    const std::string first = std::string(kFirstRun) + "buy-part no_such_part\n";
    EXPECT_FALSE(Run(first.c_str()));
    const auto line = std::count(first.begin(), first.end(), '\n');  // the script opens with a blank line
    EXPECT_EQ(player->failure(), "line " + std::to_string(line) + ": no store sells the part no_such_part") << seen.str();

    Restart();
    EXPECT_FALSE(Run("wait-scene Menu\nequip-part horn_003\n"));
    EXPECT_EQ(player->failure(), "line 2: no owned part horn_003") << seen.str();

    Restart();
    EXPECT_FALSE(Run("wait-scene Menu\nshowroom-truck no_such_truck\n"));
    EXPECT_EQ(player->failure(), "line 2: the catalogue has no truck no_such_truck") << seen.str();

    Restart();
    EXPECT_FALSE(Run("wait-scene Menu\npreview-part no_such_rim FF0000\n"));
    EXPECT_EQ(player->failure(), "line 2: no store sells the part no_such_rim") << seen.str();

    // The main menu shows no colour picker.
    Restart();
    EXPECT_FALSE(Run("wait-scene Menu\npick-colour FF8000\n"));
    EXPECT_EQ(player->failure(), "line 2: no colour picker is open to pick FF8000") << seen.str();
}

TEST_F(RoadTest, AnAdPlacementTheAdPartDoesNotHoldStopsTheRunWithTheNamesItHolds) {
    const std::string first = std::string(kFirstRun) + "watch-ad hunger_android\n";
    EXPECT_FALSE(Run(first.c_str()));
    const auto line = std::count(first.begin(), first.end(), '\n');  // the script opens with a blank line
    EXPECT_EQ(player->failure(),
              "line " + std::to_string(line) + ": no ad placement \"hunger_android\"; the ad part holds: watch_earn_0_android, watch_earn_1_android, "
              "watch_earn_2_android, watch_earn_3_android, lucky_wheel_android, pro_pack_android")
        << seen.str();
}

}  // namespace

namespace {

// The second start of a player's game drives freely from the main menu's drive button: every switch shows its
// world-ready signal before its completion, into the game scene and back to the main menu; in the game scene
// the camera button goes round the four driving cameras.
TEST_F(RoadTest, AFreeDriveGoesIntoTheGameSceneAndBackWithTheWorldReadyBeforeEachCompletion) {
    ASSERT_TRUE(Run(kFirstRun)) << seen.str();
    Restart();
    std::ifstream file(TRUCK_FREE_DRIVE_SCRIPT);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    ASSERT_TRUE(Run(text.c_str())) << player->failure() << "\n" << seen.str();

    const std::string out = seen.str();
    std::size_t at = out.find("Menu scene loaded\n");
    for (const char* line : {"Screen: QuitGamePopup\n", "Screen: MainMenu\n", "> free-drive\n",
                             "Loading the Game scene\n", "World ready\n", "Game scene loaded\n", "\nCamera: Inside\n",
                             "\nCamera: Orbit\n", "\nCamera: Top\n", "\nCamera: TPS\n", "> back-to-menu\n",
                             "Loading the Menu scene\n", "World ready\n", "Screen: MainMenu\n"}) {
        ASSERT_NE(at, std::string::npos) << out;
        at = out.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << "\n" << out;
    }
    EXPECT_EQ(Jov::MissionManager::Instance->missionType, M::MissionType::FreeDrive);
}

TEST_F(RoadTest, TheWayBackToTheMenuIsOnlyFromADrive) {
    EXPECT_FALSE(Run("back-to-menu\n"));
    EXPECT_EQ(player->failure(), "line 1: the way back to the menu is from a drive");
}

}  // namespace
