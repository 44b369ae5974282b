/*
 * Checks the developer tools' console entries and the developer hub's installation. The first test
 * builds the tools on an object, runs entries by label and compares the returned lines. The second
 * calls the installer before and after the developer flag is raised, then follows the hub's access
 * token from a file in the data folder to the settings object.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/SignalRSettings.h"
#include "content/DeveloperAids.h"
#include "content/play/DeveloperCommands.h"
#include "content/scenes/DeveloperTools.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "platform/backend/service/BackendService.h"
#include "platform/hub/HubService.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace {

using content::play::DeveloperCommands;
using Lines = std::vector<std::string>;

class DeveloperToolsTest : public testing_support::EngineTest {};

// The tools' entries are console actions by label; what an entry logs shows beneath the action.
TEST_F(DeveloperToolsTest, TheToolsEntriesRunByLabelAndShowWhatTheyLogged) {
    engine::App::SetDeveloperBuild(true);
    content::RegisterDeveloperAids();
    engine::GameObject* root = NewObject("GameManager");
    content::BuildDeveloperTools(*root);
    Step();
    struct Case {
        std::string label;
        // The full answer in order: the outcome of the action, then one "Log:" line for each
        // message. An entry that logs nothing gives the first line alone, and an unknown label
        // gives just the refusal.
        Lines shown;
    };
    const std::vector<Case> cases = {
        {"ContentAdRule",
         {"Action ContentAdRule run", R"(Log: ContentAdRule: {"WatchToEarnRuleData":{"AdResetMinute":30},"LuckyWheelRuleData":{"AdResetMinute":45}})"}},
        {"ContentExploredMapRuleTest", {R"(Refused: no action named "ContentExploredMapRuleTest")"}},
        {"InstantiateAsyncTest", {"Action InstantiateAsyncTest run", "Log: InstantiateAsyncTest "}},
        {"ContentTrailerTest", {"Action ContentTrailerTest run"}},
        {"ExpLevelTest", {"Action ExpLevelTest run", "Log: ExpLevelTest", "Log: level : -1 nextlevel : 0 progress 1500"}},
    };
    // The label is added to the message because the cases share one expectation.
    for (const Case& c : cases) EXPECT_EQ(DeveloperCommands::RunActionShowingLog(c.label), c.shown) << c.label;
}

TEST_F(DeveloperToolsTest, OnlyADeveloperBuildGetsTheHubAndItsTokenComesFromTheDataFolder) {
    testing_support::ScratchFolder folder;
    // Points the data folder at an empty scratch folder, so the token is at first missing.
    UseDataFolder(folder.path());
    auto service = std::make_shared<platform::backend::service::BackendService>();
    content::InstallDeveloperHub(runtime(), service);
    EXPECT_FALSE(runtime().System<platform::hub::HubService>().Installed()) << "a player build";

    engine::App::SetDeveloperBuild(true);
    content::InstallDeveloperHub(runtime(), service);
    EXPECT_TRUE(runtime().System<platform::hub::HubService>().Installed());
    // Held by reference across the file write below: the same object answers with an empty token
    // first and the new one afterwards, so the token is not fixed at installation.
    const auto& settings = runtime().System<Jov::SignalRSettings>();
    EXPECT_EQ(settings.hubBaseUrl, "inproc://hub");
    EXPECT_EQ(settings.pubSubAccessToken(), "") << "no setting, no token";
    std::filesystem::create_directories((folder.path() / content::kHubAccessTokenSetting).parent_path());
    // The file ends in a newline that must not become part of the token.
    testing_support::WriteText(folder.path() / content::kHubAccessTokenSetting, "a-developer-token\n");
    EXPECT_EQ(settings.pubSubAccessToken(), "a-developer-token");
}

}  // namespace
