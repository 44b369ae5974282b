/*
 * Calls the game manager's LightEntered with lamp triggers and checks which of the environment's
 * five pooled lights is shown and where it stands. The fixture links an environment to five plain
 * objects as its pool and adds a game manager that stays switched off. Each lamp is a tagged
 * trigger box whose shape selects the pooled light, while night and quality are passed in as
 * arguments. Shown() and Show() turn the pool's state into a string of ones and zeros and back, so
 * a row can state it before and after a call.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "models/settings/QualityType.h"
#include "presentation/EnvironmentManagerGame.h"
#include "support/EngineTest.h"
#include "truck/SpotLights.h"

namespace {

using MAVO3::Server::Domain::Models::QualityType;
using SpotType = Jov::SpotLights::SpotType;

// The game environment's pool of five lights, the root game manager (asleep: only its street-light call is
// used) and lamps to enter.
class StreetLightsTest : public testing_support::EngineTest {
protected:
    // The order here is the order of the digits in the patterns: in "01000" the double light is
    // on. Reordering the array changes the meaning of every pattern below.
    static constexpr std::array kPool{&Jov::EnvironmentManagerGame::spotSingleLight,
                                      &Jov::EnvironmentManagerGame::spotDoubleLight,
                                      &Jov::EnvironmentManagerGame::spotDoubleSecLight,
                                      &Jov::EnvironmentManagerGame::spotSingleSmallLight,
                                      &Jov::EnvironmentManagerGame::spotHighBeamLight};

    StreetLightsTest() {
        environment = NewObject("Environment")->Add<Jov::EnvironmentManagerGame>();
        int index = 0;
        for (auto member : kPool) environment->*member = NewObject("Pooled" + std::to_string(index++));
        engine::GameObject* root = NewObject("GameManager");
        // Switched off before the manager is added, so that the component does not wake up and
        // look for the rest of the game.
        root->SetActive(false);
        game = root->Add<Jov::GameManager>();
        game->currentJovSceneType = Jov::JovSceneType::GameScene;
    }

    // Gives the lamp its tag, shape and trigger box, and returns the collider because that is what
    // LightEntered receives.
    engine::Collider* NewLamp(SpotType type, engine::Vector3 position, float yaw) {
        engine::GameObject* lamp = NewObject("Lamp");
        lamp->setTag(Jov::SpotLights::kTag);
        lamp->transform().SetPositionAndRotation(position, engine::Quaternion::Euler({0, yaw, 0}));
        lamp->Add<Jov::SpotLights>()->spotType = type;
        auto* box = lamp->Add<engine::BoxCollider>();
        box->trigger = true;
        return box;
    }

    // Which pooled lights are shown, in pool order, as "10000".
    std::string Shown() const {
        std::string shown;
        for (auto member : kPool) shown += (environment->*member)->activeSelf() ? '1' : '0';
        return shown;
    }
    // The reverse of Shown(). The pattern needs one digit for each of the five lights, since it is
    // indexed by pool position.
    void Show(const std::string& pattern) {
        for (std::size_t i = 0; i < kPool.size(); ++i) (environment->*kPool[i])->SetActive(pattern[i] == '1');
    }

    Jov::EnvironmentManagerGame* environment = nullptr;
    Jov::GameManager* game = nullptr;
};

// The starting patterns are chosen so that a wrong result shows. At night "10101" must become
// "01000": the matching light comes on and the others go off. A shape without a pooled light
// leaves "10100" alone at night but clears the pool by day, and low quality changes nothing at
// either time.
TEST_F(StreetLightsTest, TheLampsShapeNightAndQualityDecideWhichPooledLightShows) {
    struct Row {
        const char* what;
        bool night;
        QualityType quality;
        SpotType shape;
        const char* before;
        const char* after;
    };
    const Row rows[] = {
        {"night double light", true, QualityType::Normal, SpotType::DoubleLight, "10101", "01000"},
        {"night single light", true, QualityType::High, SpotType::SingleLight, "00000", "10000"},
        {"night second double light", true, QualityType::Ultra, SpotType::DoubleLightsecond, "11111", "00100"},
        {"night small light", true, QualityType::Normal, SpotType::SingleSmall, "00000", "00010"},
        {"night high beam", true, QualityType::Normal, SpotType::HighBeam, "10000", "00001"},
        {"night lamp without a light of its own", true, QualityType::Normal, SpotType::SingleLightSingle, "10100",
         "10100"},
        {"day double light", false, QualityType::Normal, SpotType::DoubleLight, "11111", "00000"},
        {"day lamp without a light of its own", false, QualityType::Normal, SpotType::SingleLightSingle, "01010",
         "00000"},
        {"low quality at night", true, QualityType::Low, SpotType::DoubleLight, "10001", "10001"},
        {"low quality by day", false, QualityType::Low, SpotType::SingleLight, "11000", "11000"},
    };
    for (const Row& row : rows) {
        Show(row.before);
        // The state is set anew for each row, so no row depends on the one before it, although the
        // lamps of earlier rows still exist.
        game->LightEntered(*NewLamp(row.shape, {5, 0, 40}, 90), row.quality, row.night);
        EXPECT_EQ(Shown(), row.after) << row.what;
    }
}

TEST_F(StreetLightsTest, TheShownLightStandsOnTheLampAndMovesToTheNextLampOfItsShape) {
    engine::GameObject& light = *environment->spotDoubleLight;
    // A place where no lamp stands, so a light still found here was not moved.
    const engine::Vector3 away{-1, -2, -3};
    light.transform().setPosition(away);

    engine::Collider* first = NewLamp(SpotType::DoubleLight, {8, 0, 60}, 90);
    game->LightEntered(*first, QualityType::Low, true);
    EXPECT_EQ(light.transform().position(), away) << "low quality moves nothing";
    game->LightEntered(*NewLamp(SpotType::SingleLightSingle, {0, 0, 10}, 0), QualityType::Normal, true);
    EXPECT_EQ(light.transform().position(), away);

    game->LightEntered(*first, QualityType::Normal, true);
    EXPECT_EQ(light.transform().position(), (engine::Vector3{8, 0, 60}));
    EXPECT_NEAR(light.transform().eulerAngles().y, 90, 1e-3f);

    // The same pooled light is carried to the second lamp; nothing new is made. The angle is
    // compared with a tolerance because it has passed through a quaternion.
    game->LightEntered(*NewLamp(SpotType::DoubleLight, {-8, 0, 100}, 270), QualityType::Normal, true);
    EXPECT_EQ(light.transform().position(), (engine::Vector3{-8, 0, 100}));
    EXPECT_NEAR(light.transform().eulerAngles().y, 270, 1e-3f);
    EXPECT_EQ(Shown(), "01000");
}

TEST_F(StreetLightsTest, TriggersWithoutALampChangeNothing) {
    Show("10100");
    engine::GameObject* plain = NewObject("NotALamp");
    auto* box = plain->Add<engine::BoxCollider>();
    // Called as by day, when a real lamp would have cleared the pool. The pattern staying as it is
    // shows that the collider was ignored.
    game->LightEntered(*box, QualityType::Normal, false);
    EXPECT_EQ(Shown(), "10100");
}

TEST_F(StreetLightsTest, InTheMenuSceneALampsFirstChildIsHidden) {
    engine::Collider* lamp = NewLamp(SpotType::DoubleLight, {0, 0, 0}, 0);
    engine::GameObject* first = engine::GameObject::Create("Glow", &lamp->gameObject());
    engine::GameObject* second = engine::GameObject::Create("Pole", &lamp->gameObject());
    game->LightEntered(*lamp, QualityType::Low, true);
    EXPECT_TRUE(first->activeSelf()) << "only in the menu scene";

    game->currentJovSceneType = Jov::JovSceneType::MenuScene;
    // Low quality leaves the pooled lights alone, yet the lamp's first child is still hidden: the
    // menu rule does not depend on quality.
    game->LightEntered(*lamp, QualityType::Low, true);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    // A lamp without children is fine there too.
    game->LightEntered(*NewLamp(SpotType::SingleLight, {0, 0, 0}, 0), QualityType::Normal, true);
    EXPECT_EQ(Shown(), "10000");
}

}  // namespace
