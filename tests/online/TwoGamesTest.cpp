// Two players' games as two processes against one truckserver, on one backend folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/backend/service/Database.h"
#include "platform/crypto/Crypto.h"
#include "support/Files.h"
#include "support/online/OnlineRun.h"

namespace {

namespace fs = std::filesystem;
using online_testing::OnlineRun;

// A new player's first road under a name of its own.
std::string FirstRunAs(const std::string& name) {
    // Each line of the text is one script step and the name goes in as it stands, so a newline
    // inside the name would begin another step. The final newline ends the last step, the wait for
    // the Menu scene.
    return "wait-screen PrivacyPolicy\npress Agree\nwait-screen AgeLimit\nenter-birthdate 1990-05-17\npress Confirm\n"
           "wait-screen Login\npress Guest\nwait-screen CreateProfile\nenter-name " +
           name + "\nchoose-character character_female_000\npress Confirm\nwait-scene Menu\n";
}

class TwoGamesTest : public ::testing::Test {
protected:
    // Both games get the one backend folder but data folders of their own, so whatever they share
    // must pass through the backend. The paths are the same on each call, so a second call within
    // one test finds the accounts and data that the first run left.
    OnlineRun::Setup Setup(const std::string& firstScript, const std::string& secondScript) {
        OnlineRun::Setup setup;
        setup.serverProgram = TRUCK_SERVER_PROGRAM;
        setup.gameProgram = TRUCK_GAME_PROGRAM;
        setup.backendFolder = folder.path() / "backend";
        setup.first.dataFolder = folder.path() / "alex";
        setup.second.dataFolder = folder.path() / "blake";
        setup.first.script = Script("first.txt", firstScript);
        setup.second.script = Script("second.txt", secondScript);
        return setup;
    }
    fs::path Script(const char* name, const std::string& text) {
        // Empty text means no script: the path stays empty and no file is written, though one from
        // an earlier call may still lie in the folder.
        if (text.empty()) return {};
        testing_support::WriteText(folder.path() / name, text);
        return folder.path() / name;
    }
    // Reads the names straight from the database file, past the server and the games. The set
    // makes row order irrelevant, but it also merges equal names, so two players both called Alex
    // would count as one.
    std::set<std::string> DisplayNames() {
        platform::backend::service::Database db((folder.path() / "backend" / "backend.sqlite3").string());
        std::set<std::string> names;
        auto rows = db.Prepare("SELECT display_name FROM players");
        while (rows.Step()) names.insert(rows.Text(0));
        return names;
    }

    // GoogleTest builds a new fixture for each test, so tests do not see each other's accounts,
    // while all runs inside one test share this folder.
    testing_support::ScratchFolder folder{"truck-online"};
};

TEST_F(TwoGamesTest, TwoNewPlayersOfOneBackendEachKeepTheirOwnAccount) {
    auto setup = Setup(FirstRunAs("Alex"), FirstRunAs("Blake"));
    // The second game waits until the first has printed this text, so the two sign-ins come one
    // after the other here. The test of games started at once leaves this unset.
    setup.secondAfter = "Signed in (Guest)";
    const auto first = OnlineRun::Run(setup);
    // Stops the test here on a failed run, since the checks below read what a finished run leaves
    // behind.
    ASSERT_TRUE(first.ok) << first.failure;
    EXPECT_NE(first.firstOutput.find("Menu scene loaded"), std::string::npos) << first.firstOutput;
    EXPECT_NE(first.secondOutput.find("Menu scene loaded"), std::string::npos) << first.secondOutput;
    EXPECT_EQ(DisplayNames(), (std::set<std::string>{"Alex", "Blake"}));
    EXPECT_FALSE(fs::exists(folder.path() / "alex" / "backend.sqlite3")) << "the backend lives in its own folder";

    // Started again, each signs in by itself as its own player.
    const auto again = OnlineRun::Run(Setup("", ""));
    ASSERT_TRUE(again.ok) << again.failure;
    // The newline in the searched text pins the end of the name: a player called Alexander would
    // not match.
    EXPECT_NE(again.firstOutput.find("Signed in (Guest) as Alex\n"), std::string::npos) << again.firstOutput;
    EXPECT_NE(again.secondOutput.find("Signed in (Guest) as Blake\n"), std::string::npos) << again.secondOutput;
    // No Login screen may appear, which shows that the sign-in came from what the first run stored
    // and not from a press on Guest.
    EXPECT_EQ(again.firstOutput.find("Screen: Login"), std::string::npos) << again.firstOutput;
    EXPECT_EQ(DisplayNames(), (std::set<std::string>{"Alex", "Blake"}));
}

// Two games that start at the same moment on a fresh backend folder race to make its database, key pairs and
// hub secret: both must start and sign in, and the pairs left behind must be whole.
TEST_F(TwoGamesTest, GamesStartedAtOnceOnAFreshBackendFolderBothSignIn) {
    const auto run = OnlineRun::Run(Setup(FirstRunAs("Alex"), FirstRunAs("Blake")));
    ASSERT_TRUE(run.ok) << run.failure;
    EXPECT_NE(run.firstOutput.find("Signed in (Guest)"), std::string::npos) << run.firstOutput;
    EXPECT_NE(run.secondOutput.find("Signed in (Guest)"), std::string::npos) << run.secondOutput;
    EXPECT_EQ(DisplayNames(), (std::set<std::string>{"Alex", "Blake"}));
    namespace crypto = platform::crypto;
    for (const char* pair : {"receipt", "signin"}) {
        const auto privateKey = crypto::Ed25519PrivateKey::Load(folder.path() / "backend" / (std::string(pair) + "_private.pem"));
        const auto publicKey = crypto::Ed25519PublicKey::Load(folder.path() / "backend" / (std::string(pair) + "_public.pem"));
        // Both keys are used through -> below, so a file that fails to load must end the test
        // first.
        ASSERT_TRUE(privateKey && publicKey) << pair;
        // Signing with one file and verifying with the other proves that they belong together; a
        // private key from one game beside a public key from the other would each load and still
        // fail here.
        EXPECT_TRUE(publicKey->Verify("probe", privateKey->Sign("probe"))) << pair;
        // The mode is octal: read and write for the owner, nothing for group and others.
        EXPECT_EQ(testing_support::FileMode(folder.path() / "backend" / (std::string(pair) + "_private.pem")), 0600u);
    }
    EXPECT_EQ(testing_support::FileMode(folder.path() / "backend" / "hub_secret"), 0600u);
}

TEST_F(TwoGamesTest, TheServerTakesAFreePortAndAFailingGameFailsTheRunWithItsOutput) {
    // Only the second game can fail: its one step waits for a screen that never comes, and the
    // one-second limit goes to that game alone.
    auto setup = Setup(FirstRunAs("Alex"), "wait-screen Nowhere\n");
    setup.second.arguments = {"--seconds", "1"};
    const auto run = OnlineRun::Run(setup);
    EXPECT_FALSE(run.ok);
    EXPECT_NE(run.serverPort, 0);
    EXPECT_NE(run.serverPort, 25565);
    EXPECT_NE(run.failure.find("the second game failed"), std::string::npos) << run.failure;
    EXPECT_NE(run.failure.find("Stopped: line 1: gave up waiting for the screen Nowhere"), std::string::npos) << run.failure;
    // The port in the result must be the one the server itself printed, and the failure text must
    // carry the server's output as well as the game's.
    EXPECT_NE(run.failure.find("Game server listening on UDP port " + std::to_string(run.serverPort)), std::string::npos)
        << run.failure;
}

}  // namespace
