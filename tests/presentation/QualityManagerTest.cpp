/*
 * Builds a device with a given amount of memory, starts the menu on it and compares the quality
 * level and settings that result with a table. A stored preference and the memory size go in
 * first; one step starts the managers, and a second starts the menu UI, which applies the level.
 * The outcome is read from the engine's quality settings, the cameras, the preferences and a
 * recorder of two menu notices. Preferences and engine settings are reached statically and outlast
 * a device, so a test sets what it depends on before building one. The last test needs no world
 * and calls QualityManager's static functions directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/events/groups/JovScene.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/PrefManager.h"
#include "engine/App.h"
#include "engine/CopyFields.h"
#include "engine/Prefs.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/QualitySettings.h"
#include "platform/postfx/AmbientOcclusion.h"
#include "platform/postfx/HeightFog.h"
#include "platform/postfx/PostEffect.h"
#include "presentation/CameraManager.h"
#include "presentation/QualityManager.h"
#include "support/EngineTest.h"
#include "ui/menu/UIManagerMenu.h"

namespace {

using Jov::JovDeviceGeneration;
using Jov::QualityManager;
using MAVO3::Server::Domain::Models::QualityType;
using platform::postfx::PostEffect;

// The settings screens' two notices, in the order they came.
class QualityNoticeRecorder : public engine::Component {
public:
    // Grows for as long as the recorder lives. BuildDevice adds a fresh recorder, so the list
    // covers one device only.
    std::vector<std::string> notices;
    // The events are static and outlive the component, so OnDisabled has to remove the same object
    // and method pairs that are added here.
    void OnEnabled() override {
        Jov::Events::UIMenu::SaveSettingsPanel += {this, &QualityNoticeRecorder::Saved};
        Jov::Events::UIMenu::GraphicQualityReset += {this, &QualityNoticeRecorder::Reset};
    }
    void OnDisabled() override {
        Jov::Events::UIMenu::SaveSettingsPanel -= {this, &QualityNoticeRecorder::Saved};
        Jov::Events::UIMenu::GraphicQualityReset -= {this, &QualityNoticeRecorder::Reset};
    }
    void Saved() { notices.emplace_back("SaveSettingsPanel"); }
    void Reset() { notices.emplace_back("GraphicQualityReset"); }
    ENGINE_COPYABLE(engine::Component);
};

// A device of the given memory: the persistent root with preferences, quality and cameras (the main camera
// with its fog and ambient occlusion), and the menu scene's UI root with its camera, whose start applies the
// level.
class QualityFixture : public testing_support::EngineTest {
protected:
    void BuildDevice(int memoryMB) {
        // The earlier device goes at once, so its managers and recorder are gone before their
        // successors are created. Only StartMenu refills menuRoot, so the two calls belong in
        // pairs, this one first.
        if (device) engine::World::DestroyNow(device);
        if (menuRoot) engine::World::DestroyNow(menuRoot);
        // Set before QualityManager is added, so that the manager cannot start with the memory
        // size of the previous pass.
        engine::App::Test::SetMemoryMB(memoryMB);
        device = NewObject("GameManager");
        device->Add<Jov::PrefManager>();
        quality = device->Add<QualityManager>();
        cameras = device->Add<Jov::CameraManager>();
        engine::GameObject* mainObject = engine::GameObject::Create("MainCamera", device);
        cameras->mainCamera = mainObject->Add<engine::Camera>();
        // Fog begins switched off, so finding it on at High or Ultra shows that applying the level
        // did it.
        mainObject->Add<platform::postfx::HeightFog>()->setEnabled(false);
        mainObject->Add<platform::postfx::AmbientOcclusion>();
        notices = device->Add<QualityNoticeRecorder>();
        Step();
    }

    // The menu scene starts: its UI root applies the level, then the load completes.
    void StartMenu() {
        menuRoot = NewObject("MenuCanvas");
        menu = menuRoot->Add<Jov::UIManagerMenu>();
        // Assigned before the step that starts the UI, because that start applies the level to
        // this camera too.
        menu->menuCamera = engine::GameObject::Create("MenuCamera", menuRoot)->Add<engine::Camera>();
        Step();
    }

    // These point at the objects of the latest BuildDevice and StartMenu, and go stale when the
    // next BuildDevice destroys them.
    engine::GameObject* device = nullptr;
    engine::GameObject* menuRoot = nullptr;
    QualityManager* quality = nullptr;
    Jov::CameraManager* cameras = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    QualityNoticeRecorder* notices = nullptr;
};

TEST_F(QualityFixture, TheStoredChoiceIsCappedByTheDeviceClassAndEachLevelAppliesItsSettings) {
    struct Level {
        int engineLevel;
        float shadowDistance;
        bool fog;
    };
    // Shadow distance grows with the level and fog begins at High. The empty Level after the
    // switch is reached only by a value outside the four, which no row holds.
    const auto settingsOf = [](QualityType level) {
        switch (level) {
            case QualityType::Low: return Level{0, 20, false};
            case QualityType::Normal: return Level{1, 30, false};
            case QualityType::High: return Level{2, 40, true};
            case QualityType::Ultra: return Level{3, 80, true};
        }
        return Level{};
    };
    struct Case {
        int memoryMB;
        std::optional<QualityType> stored;
        QualityType effective;
        // A cap lowers the level in force but leaves the stored choice alone, so this can differ
        // from `effective`. With nothing stored, the default level is written out.
        const char* storedAfter;
    };
    // At 6144 MB a stored Ultra runs as High and a stored High as Normal, while Low stays Low. At
    // 4096 MB both Ultra and High come down to Normal, and at 8192 MB nothing is lowered.
    const Case cases[] = {
        {4096, std::nullopt, QualityType::Low, "Low"},       {4096, QualityType::Low, QualityType::Low, "Low"},
        {4096, QualityType::High, QualityType::Normal, "High"}, {4096, QualityType::Ultra, QualityType::Normal, "Ultra"},
        {6144, std::nullopt, QualityType::Normal, "Normal"}, {6144, QualityType::Low, QualityType::Low, "Low"},
        {6144, QualityType::High, QualityType::Normal, "High"}, {6144, QualityType::Ultra, QualityType::High, "Ultra"},
        {8192, std::nullopt, QualityType::High, "High"},     {8192, QualityType::Low, QualityType::Low, "Low"},
        {8192, QualityType::High, QualityType::High, "High"},   {8192, QualityType::Ultra, QualityType::Ultra, "Ultra"},
    };
    for (const Case& c : cases) {
        // The device is rebuilt for both scenes, because the scene load at the end changes the
        // shadow distance and the notices must begin empty.
        for (const Jov::JovSceneType scene : {Jov::JovSceneType::MenuScene, Jov::JovSceneType::GameScene}) {
            const std::string row = std::to_string(c.memoryMB) + " MB, stored " +
                                    (c.stored ? std::string(MAVO3::Server::Domain::Models::ModelEnum::Name(*c.stored))
                                              : std::string("nothing")) +
                                    (scene == Jov::JovSceneType::MenuScene ? ", menu" : ", game");
            SCOPED_TRACE(row);
            // Without this, the text left by the previous pass would count as a choice, and the
            // rows with nothing stored would not reach the default.
            engine::Prefs::Clear();
            if (c.stored) engine::Prefs::SetString("QualityType", std::string(MAVO3::Server::Domain::Models::ModelEnum::Name(*c.stored)));
            BuildDevice(c.memoryMB);
            StartMenu();

            const Level expected = settingsOf(c.effective);
            auto& engineQuality = engine::QualitySettings::Current();
            EXPECT_EQ(quality->GetQuality(), c.effective);
            EXPECT_EQ(engineQuality.level(), expected.engineLevel);
            EXPECT_TRUE(engineQuality.lastChangeApplyExpensive());
            EXPECT_FLOAT_EQ(engineQuality.shadowDistance, expected.shadowDistance);
            // The level's own distance is also kept here, apart from the engine's current one,
            // which the menu scene replaces below.
            EXPECT_FLOAT_EQ(Jov::CameraManager::defaultShadowDistance, expected.shadowDistance);
            EXPECT_EQ(cameras->mainCamera->renderingPath, engine::RenderingPath::Forward);
            EXPECT_EQ(cameras->globalFog->enabled(), expected.fog);
            // Only the row with 8192 MB and a stored Ultra meets this; the other Ultra rows are
            // capped first.
            const bool postEffects = c.effective == QualityType::Ultra && c.memoryMB >= 7000;
            const PostEffect* mainEffect = cameras->mainCamera->gameObject().Get<PostEffect>();
            const PostEffect* menuEffect = menu->menuCamera->gameObject().Get<PostEffect>();
            // A camera without a PostEffect counts as having it switched off, so the null check is
            // part of the expected value.
            EXPECT_EQ(mainEffect && mainEffect->enabled(), postEffects);
            EXPECT_EQ(menuEffect && menuEffect->enabled(), postEffects);
            EXPECT_EQ(engine::Prefs::GetString("QualityType"), c.storedAfter);
            // Whole lists are compared, so a missing, repeated or swapped notice fails.
            EXPECT_EQ(notices->notices, (std::vector<std::string>{"SaveSettingsPanel", "GraphicQualityReset"}));

            // Raised by hand, since no scene is really loaded here. After it the menu has its
            // fixed shadow distance, while the game has the level's, for example 40 at High.
            Jov::Events::JovScene::SceneLoadCompleted.Call(scene);
            EXPECT_FLOAT_EQ(engineQuality.shadowDistance,
                            scene == Jov::JovSceneType::MenuScene ? QualityManager::kMenuShadowDistance
                                                                  : expected.shadowDistance);
        }
    }
}

TEST_F(QualityFixture, AnUltraLevelLeftForALowerOneSwitchesThePostEffectsOffAgain) {
    engine::Prefs::SetString("QualityType", "Ultra");
    BuildDevice(8192);
    StartMenu();
    // Proves that the effect was on, so that the checks below see a real change and not an effect
    // that never ran.
    ASSERT_TRUE(cameras->mainCamera->gameObject().Get<PostEffect>()->enabled());
    // The stored text and the argument agree, so the result does not depend on which of them is
    // read. 8192 MB leaves High uncapped.
    engine::Prefs::SetString("QualityType", "High");
    quality->SetQuality(QualityType::High);
    EXPECT_FALSE(cameras->mainCamera->gameObject().Get<PostEffect>()->enabled());
    EXPECT_FALSE(cameras->mainCamera->gameObject().Get<platform::postfx::AmbientOcclusion>()->enabled());
    EXPECT_FALSE(menu->menuCamera->gameObject().Get<PostEffect>()->enabled());
    EXPECT_EQ(engine::QualitySettings::Current().level(), 2);
}

TEST(QualityTablesTest, DeviceClassBoundariesAndTheOtherPlatformsTables) {
    using engine::App;
    struct ClassCase {
        int memoryMB;
        JovDeviceGeneration generation;
    };
    // Both sides of the two limits: 4500 MB is the first low-end size and 7000 MB the first
    // high-end one.
    for (const ClassCase& c : {ClassCase{4499, JovDeviceGeneration::VeryLowEndDevice},
                               ClassCase{4500, JovDeviceGeneration::LowEndDevice},
                               ClassCase{6999, JovDeviceGeneration::LowEndDevice},
                               ClassCase{7000, JovDeviceGeneration::HighEndDevice}})
        EXPECT_EQ(QualityManager::DeviceGenerationFor(c.memoryMB), c.generation) << c.memoryMB;

    struct CapCase {
        App::Platform platform;
        QualityType choice;
        JovDeviceGeneration generation;
        QualityType effective;
    };
    // The same choice of Ultra with no device class gives High on iPhone and Normal on Android,
    // and the Editor keeps it even for the lowest class.
    for (const CapCase& c : {CapCase{App::Platform::IPhone, QualityType::High, JovDeviceGeneration::VeryLowEndDevice, QualityType::Low},
                             CapCase{App::Platform::IPhone, QualityType::Ultra, JovDeviceGeneration::None, QualityType::High},
                             CapCase{App::Platform::Android, QualityType::Ultra, JovDeviceGeneration::None, QualityType::Normal},
                             CapCase{App::Platform::Editor, QualityType::Ultra, JovDeviceGeneration::VeryLowEndDevice, QualityType::Ultra}})
        EXPECT_EQ(QualityManager::Capped(c.choice, c.generation, c.platform), c.effective);
    // A number cast to the enum still has to come back as a usable level: 7 gives Normal here.
    EXPECT_EQ(QualityManager::Capped(static_cast<QualityType>(7), JovDeviceGeneration::HighEndDevice, App::Platform::Android),
              QualityType::Normal);
    // Defaults for these platforms are higher than the Normal and High that the 6144 and 8192 MB
    // rows got with nothing stored.
    EXPECT_EQ(QualityManager::DefaultFor(JovDeviceGeneration::LowEndDevice, App::Platform::IPhone), QualityType::High);
    EXPECT_EQ(QualityManager::DefaultFor(JovDeviceGeneration::HighEndDevice, App::Platform::Editor), QualityType::Ultra);
}

}  // namespace
