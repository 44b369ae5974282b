#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <sstream>
#include <string>

#include "content/Content.h"
#include "content/play/PlayScript.h"
#include "content/play/Player.h"
#include "engine/Scenes.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace app_testing {

// A new player's first road, with a name the creation screen refuses (its dialog closed with its button)
// before the one it takes.
inline constexpr const char* kFirstRun = R"(
wait-screen PrivacyPolicy
press Agree
wait-screen AgeLimit
press Confirm
enter-birthdate 1990-05-17
press Confirm
wait-screen Login
press Guest
wait-screen CreateProfile
enter-name A
press Confirm
wait-screen Error
press Exit
wait-screen CreateProfile
enter-name Alex
choose-character character_female_000
press Confirm
wait-scene Menu
)";

// The game on one data folder, started again for each run as the player would start it.
class GameRun : public testing_support::EngineTest {
protected:
    GameRun() { UseDataFolder(folder.path()); }

    // Boots the game and plays the script; what the player saw is in `seen`. A start the data folder refuses
    // plays nothing: its message is in `startFailure`.
    bool Run(const char* scriptText) {
        seen.str("");
        startFailure.clear();
        content::RegisterAll();
        try {
            content::StartBackend(runtime(), false);
        } catch (const std::exception& failure) {
            startFailure = failure.what();
            return false;
        }
        engine::Scenes::Load(content::kStartupScene);
        const auto script = content::play::ParseScript(scriptText);
        EXPECT_TRUE(script.Ok()) << script.error;
        content::play::Player::Options options;
        options.waitFrameLimit = 60 * 90;
        player = std::make_unique<content::play::Player>(seen, [this] { return runtime().Step(kFrame); }, options);
        return player->Play(script.actions);
    }

    // The next start of the game, as a new process would make it.
    void Restart() {
        player.reset();
        RestartRuntime();
    }

    bool Saw(const std::string& line) const { return ("\n" + seen.str()).find("\n" + line + "\n") != std::string::npos; }

    testing_support::ScratchFolder folder{"truck-road"};
    std::ostringstream seen;
    std::string startFailure;
    std::unique_ptr<content::play::Player> player;
};

}  // namespace app_testing
