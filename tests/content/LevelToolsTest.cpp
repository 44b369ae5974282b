/*
 * Boots the start-up scene over a scratch data folder and checks what the level tools leave
 * behind: nothing in a player build, a JSON progress table and a box over a block in a developer
 * build. Each test calls Boot once and then inspects the world and the folder. A third test blocks
 * the temporary file beforehand, so the write must fail with one error line and no table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "core/scene/GameManagerForTruck.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "gameplay/LevelGenerator.h"
#include "gameplay/MakeCubeGenerator.h"
#include "support/EngineTest.h"
#include "support/Files.h"
#include "truck/TrailerData.h"

namespace {

// The first frames of the start-up scene as content builds it, in a player build and in a developer build, over a
// data folder.
class LevelToolsTest : public testing_support::EngineTest {
protected:
    // The folder member is already built when this body runs, so its path can be handed over here,
    // before a test boots the scene.
    LevelToolsTest() {
        UseDataFolder(folder.path());
        content::RegisterAll();
    }

    // The build kind is set before the load, because the scene's content depends on it. The steps
    // then give the tools time to do their work.
    void Boot(bool developer) {
        engine::App::SetDeveloperBuild(developer);
        engine::Scenes::Load(content::kStartupScene);
        Step(3);
    }

    std::filesystem::path File() const { return folder.path() / Jov::LevelGenerator::kFileName; }

    testing_support::ScratchFolder folder{"level-tools"};
};

TEST_F(LevelToolsTest, APlayerBuildHasNeitherToolAndWritesNothing) {
    Boot(false);
    EXPECT_TRUE(engine::World::FindAll<Jov::LevelGenerator>(true).empty());
    EXPECT_TRUE(engine::World::FindAll<Jov::MakeCubeGenerator>(true).empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
    // The pointers are asserted one by one, since the last line reads through both of them.
    ASSERT_TRUE(Jov::GameManagerForTruck::_instance);
    ASSERT_TRUE(Jov::GameManagerForTruck::_instance->m_trailerData) << "the trailer table the spawn points read";
    EXPECT_EQ(Jov::GameManagerForTruck::_instance->m_trailerData->m_elementlist.size(), 2u);
}

TEST_F(LevelToolsTest, ADeveloperBuildWritesTheProgressTableAndBoxesItsBlock) {
    Boot(true);
    ASSERT_EQ(engine::World::FindAll<Jov::LevelGenerator>(true).size(), 1u);
    std::ifstream file(File());
    // Stops here when the file is missing, as parsing an unreadable stream would throw instead of
    // giving a clear failure.
    ASSERT_TRUE(file) << File();
    const nlohmann::json table = nlohmann::json::parse(file);
    const nlohmann::json& levels = table.at("LevelList");
    ASSERT_EQ(levels.size(), 42u);
    int parts = 0;
    for (const auto& level : levels) {
        ASSERT_EQ(level.at("Parts").size(), 5u);
        for (int part = 0; part < 5; ++part)
            EXPECT_EQ(level["Parts"][part], (nlohmann::json{{"Part", part + 1}, {"IsCompleted", false}}));
        parts += static_cast<int>(level["Parts"].size());
    }
    // 42 levels of 5 parts each make 210.
    EXPECT_EQ(parts, 210);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(levels[i].at("Name"), "TimeTrial");
        EXPECT_EQ(levels[i].at("Level"), i + 1);
    }
    EXPECT_EQ(levels[10].at("Name"), "SpeedCamera");
    EXPECT_EQ(levels[41].at("Name"), "DriftX");
    EXPECT_EQ(levels[41].at("Level"), 6);
    EXPECT_EQ(levels[41]["Parts"][4].at("Part"), 5);
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));

    // The box over the tool's 1-unit block, standing on the block's position, and the plane at the origin.
    const engine::GameObject* cube = engine::World::FindNamed("Cube");
    const engine::GameObject* plane = engine::World::FindNamed("Plane");
    ASSERT_TRUE(cube && plane);
    EXPECT_EQ(cube->transform().localScale(), (engine::Vector3{1, 1, 1}));
    // A 1-unit box standing on a point has its centre half a unit higher, so a block at y = -50
    // gives -49.5.
    EXPECT_EQ(cube->transform().position(), (engine::Vector3{0, -49.5f, 0}));
    EXPECT_EQ(plane->transform().position(), (engine::Vector3{0, 0, 0}));
}

// A data folder the generator cannot write into: a log line, and no file, whole or half.
TEST_F(LevelToolsTest, AFolderItCannotWriteToGetsALogLineAndNothingHalfWritten) {
    // A directory holding the temporary's name cannot be opened as a file for writing, which makes
    // the write fail.
    std::filesystem::create_directories(File().string() + ".tmp");  // where its temporary would go
    Boot(true);
    EXPECT_EQ(log().Count("LevelGenerator: cannot write", engine::LogType::Error), 1);
    EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
