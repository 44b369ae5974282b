/*
 * Raises menu and backend events and follows what the truck sheet, the upgrade arrows, the
 * level-up screen and the truck pass screen do over the next frames. The fixture fills the
 * localization table and the title content before it loads the screens, because they draw their
 * texts and figures from both. Animations are checked at chosen moments by stepping time, so the
 * waits in a test add up and their order matters. The upgrade test runs once per kind of upgrade
 * on a newly built fixture, which lets it compare absolute play counts.
 */
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/scenes/MenuEffectScreens.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "core/localization/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/content/ContentTruckSpec.h"
#include "models/content/TruckSpec.h"
#include "models/content/TruckSpecData.h"
#include "models/functions/UpgradeType.h"
#include "models/json/ModelEnum.h"
#include "platform/uieffects/UIShiny.h"
#include "support/EngineTest.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/LevelUpAnimation.h"
#include "ui/menu/LevelUpPanel.h"
#include "ui/menu/TruckPassPanel.h"
#include "ui/menu/TruckSpecPanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "ui/menu/UpgradePanelAnimation.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;

// Names both the registered table and the localization manager's reference; the two must match for
// truck names and histories to be found.
constexpr const char* kTruckTable = "EffectScreensText";

// Counts requests for the main menu. It sits on the root object that is kept across loads, so it
// is already listening when the screens are built.
class MainMenuAsked : public engine::Component {
public:
    int shows = 0;
    void OnEnabled() override { Jov::Events::UIMenu::ShowMainMenuPanel += {this, &MainMenuAsked::OnShow}; }
    void OnDisabled() override { Jov::Events::UIMenu::ShowMainMenuPanel -= {this, &MainMenuAsked::OnShow}; }

private:
    void OnShow() { ++shows; }
};

// The menu's effect screens in a canvas of their own, beside the backend client's title content: sheets for
// two trucks, truck_a and truck_b.
class MenuEffectScreensTest : public testing_support::EngineTest {
protected:
    // Texts and truck sheets come first and the scene last. The root is marked to survive loading,
    // since the backend and the localization manager on it are still needed afterwards.
    MenuEffectScreensTest() {
        engine::Localization::RegisterLocale("en", "en");
        engine::Localization::RegisterTable(kTruckTable, "en",
                                            R"({"truck_a": "Truck A", "truck_a_history": "Built in 1990",
                                                "truck_b": "Truck B", "truck_b_history": "Built in 2005"})");
        GameObject* root = NewObject("Root");
        engine::World::KeepAcrossLoads(root);
        backend = root->Add<Jov::PlayFabManager>();
        root->Add<Jov::LocalizationManager>()->tableReference = kTruckTable;
        asked = root->Add<MainMenuAsked>();
        auto content = std::make_shared<M::ContentTruckSpec>();
        content->truckSpecList = std::vector<std::shared_ptr<M::TruckSpec>>{Sheet("truck_a", 1, "4x2", "Sweden"),
                                                                            Sheet("truck_b", 2, "6x4", "Netherlands")};
        backend->pfContent.contentTruckSpec = content;
        LoadScene("EffectScreens", [](engine::Scene& scene) {
            GameObject* canvas = scene.CreateRoot("MenuCanvas");
            canvas->Add<engine::Canvas>();
            canvas->Add<engine::RectTransform>();
            content::BuildEffectScreens(*canvas->Add<Jov::UIManagerMenu>(), canvas);
        });
        // The screens get two frames to start before they are looked up. A lookup may still give
        // null, so the tests assert the pointer they use first.
        Step(2);
        sheetPanel = engine::World::FindFirst<Jov::TruckSpecPanel>();
        upgrade = engine::World::FindFirst<Jov::UpgradePanelAnimation>();
        levelUp = engine::World::FindFirst<Jov::LevelUpPanel>();
        pass = engine::World::FindFirst<Jov::TruckPassPanel>();
    }

    // Every figure of truck n is a multiple of n.
    static std::shared_ptr<M::TruckSpec> Sheet(const std::string& id, int n, const std::string& axles,
                                               const std::string& madeIn) {
        // Truck 1 gets 3800, 12, 6000, 3901 and 2501, and truck 2 gets 7600, 24, 12000, 3902 and
        // 2502. No figure is shared, so a text left over from the other truck shows up.
        auto sheet = std::make_shared<M::TruckSpec>();
        sheet->TruckItemId = id;
        *sheet->TruckSpecData = M::TruckSpecData{3800 * n, 12 * n, axles, 6000 * n, 3900 + n, 2500 + n, madeIn};
        return sheet;
    }
    // Returns the nine texts in the order of the expected lists: wheelbase, transmission, axles,
    // length, height, width, country, name, history. A change to this order must be made in those
    // lists too.
    std::vector<std::string> SpecTexts() const {
        std::vector<std::string> texts;
        // The loop runs over pointers to the panel's own fields, which must all have the same type
        // for the braced list to compile.
        for (const auto* text : {&sheetPanel->wheelbaseText, &sheetPanel->transmissionText, &sheetPanel->axlesText, &sheetPanel->lenghtText,
                                 &sheetPanel->heightText, &sheetPanel->widthText, &sheetPanel->madeInText, &sheetPanel->truckNameText,
                                 &sheetPanel->truckHistoryText})
            texts.push_back((*text)->text());
        return texts;
    }
    // Reads how often the shine on the bar's object has played. The bar must carry a UIShiny, as
    // the result of Get is used without a check.
    static int Shines(const engine::Ref<engine::Image>& bar) {
        return bar->gameObject().Get<platform::uieffects::UIShiny>()->Plays();
    }

    // Plain pointers to components the engine world owns, set once in the constructor.
    Jov::PlayFabManager* backend = nullptr;
    MainMenuAsked* asked = nullptr;
    Jov::TruckSpecPanel* sheetPanel = nullptr;
    Jov::UpgradePanelAnimation* upgrade = nullptr;
    Jov::LevelUpPanel* levelUp = nullptr;
    Jov::TruckPassPanel* pass = nullptr;
};

// The two known trucks differ in all nine texts, so one left unreplaced fails the second
// comparison. The unknown id must clear the sheet to nine empty strings and not keep truck_b's.
TEST_F(MenuEffectScreensTest, EachTruckAskedForReplacesEveryTextOfTheSheetAndATruckWithoutOneShowsNone) {
    ASSERT_NE(sheetPanel, nullptr);
    Jov::Events::UIMenu::ShowTruckSpecPanel.Call("truck_a");
    // The sheet gets a few frames after each request before its texts are read.
    Step(3);
    EXPECT_EQ(SpecTexts(), (std::vector<std::string>{"3800", "12", "4x2", "6000", "3901", "2501", "Sweden", "Truck A",
                                                     "Built in 1990"}));
    Jov::Events::UIMenu::ShowTruckSpecPanel.Call("truck_b");
    Step(3);
    EXPECT_EQ(SpecTexts(), (std::vector<std::string>{"7600", "24", "6x4", "12000", "3902", "2502", "Netherlands",
                                                     "Truck B", "Built in 2005"}));
    Jov::Events::UIMenu::ShowTruckSpecPanel.Call("truck_unknown");
    Step(3);
    EXPECT_EQ(SpecTexts(), std::vector<std::string>(9, ""));
}

// One kind of upgrade with what it should set off. The arrow is a pointer to member because the
// cases are made before any panel exists; the test applies it to the live panel.
struct UpgradeCase {
    M::UpgradeType type;
    engine::Ref<engine::Image> Jov::UpgradePanelAnimation::*arrow;
    // Expected number of shine plays on each bar, 0 where the upgrade does not affect that figure.
    int speed, handling, offroad;
};

// Deriving from the fixture gives each case the same screens, newly built, so the play counts
// start from zero.
class UpgradeFeedbackTest : public MenuEffectScreensTest, public testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradeFeedbackTest, TheUpgradedRowsArrowRisesAndReturnsAndItsBarsShine) {
    const UpgradeCase& c = GetParam();
    ASSERT_NE(upgrade, nullptr);
    engine::Image* arrow = (upgrade->*c.arrow).get();
    ASSERT_NE(arrow, nullptr);
    const engine::Vector3 start = arrow->transform().localPosition();
    Jov::Events::PlayFab::MyTrucksUpgraded.Call(c.type);
    // Read straight after the event with no frame in between, so the shines must start within the
    // handler itself.
    EXPECT_EQ((std::vector<int>{Shines(upgrade->speedBar), Shines(upgrade->handlingBar), Shines(upgrade->offroadBar)}),
              (std::vector<int>{c.speed, c.handling, c.offroad}));
    // The waits add up to 0.95 s, 2.05 s and 3.1 s after the event: near the top and opaque, then
    // faded out, then back at the starting height.
    StepSeconds(0.95);
    EXPECT_NEAR(arrow->transform().localPosition().y, start.y + 300, 1.5) << "nearly at the top";
    EXPECT_NEAR(arrow->color().a, 1, 0.01);
    StepSeconds(1.1);
    EXPECT_NEAR(arrow->color().a, 0, 0.01) << "faded out at the top";
    StepSeconds(1.05);
    EXPECT_NEAR(arrow->transform().localPosition().y, start.y, 0.01) << "back where it started 3 s on";
}

// A second upgrade while the arrow is still rising starts from mid-rise, and the arrow still comes back to its
// place once both are over.
TEST_F(MenuEffectScreensTest, AnUpgradeDuringTheLastOnesRiseStillBringsTheArrowBackToItsPlace) {
    ASSERT_NE(upgrade, nullptr);
    engine::Image* arrow = upgrade->engineUpArrowEffect.get();
    ASSERT_NE(arrow, nullptr);
    // The resting place is taken before either upgrade. An animation that took its mid-rise
    // position as home would bring the arrow back above this height.
    const engine::Vector3 start = arrow->transform().localPosition();
    Jov::Events::PlayFab::MyTrucksUpgraded.Call(M::UpgradeType::Engine);
    StepSeconds(0.5);
    Jov::Events::PlayFab::MyTrucksUpgraded.Call(M::UpgradeType::Engine);
    // With the first 0.5 s this makes 6.5 s, longer than two full runs of 3 s one after the other.
    StepSeconds(6);
    EXPECT_NEAR(arrow->transform().localPosition().y, start.y, 0.01);
}

// A row gives the upgrade, its arrow and the plays on the speed, handling and offroad bars; a
// tire, for instance, lights all three. The last argument names each case after its enum value,
// and these names must differ from one another.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, UpgradeFeedbackTest,
    testing::Values(UpgradeCase{M::UpgradeType::Engine, &Jov::UpgradePanelAnimation::engineUpArrowEffect, 1, 0, 0},
                    UpgradeCase{M::UpgradeType::Turbo, &Jov::UpgradePanelAnimation::turboUpArrowEffect, 1, 0, 0},
                    UpgradeCase{M::UpgradeType::Tire, &Jov::UpgradePanelAnimation::tireUpArrowEffect, 1, 1, 1},
                    UpgradeCase{M::UpgradeType::Gearbox, &Jov::UpgradePanelAnimation::gearboxUpArrowEffect, 1, 1, 0},
                    UpgradeCase{M::UpgradeType::Suspension, &Jov::UpgradePanelAnimation::suspensionUpArrowEffect, 0, 1, 1},
                    UpgradeCase{M::UpgradeType::FuelTank, &Jov::UpgradePanelAnimation::fuelTankUpArrowEffect, 1, 0, 0}),
    [](const testing::TestParamInfo<UpgradeCase>& info) { return std::string(M::ModelEnum::Name(info.param.type)); });

TEST_F(MenuEffectScreensTest, TheLevelUpScreenFadesInPlaysItsFlipBookOnceAndTheLevelTextComesAndGoes) {
    ASSERT_NE(levelUp, nullptr);
    auto* flipBook = levelUp->gameObject().Get<Jov::LevelUpAnimation>();
    engine::Text* level = flipBook->levelText.get();
    // The text starts invisible at three times its size. Coming in takes it to opacity 1 and scale
    // 1, and leaving takes it back to 0 and 3, so both directions can be measured.
    level->setColor(engine::Color{1, 1, 1, 0});
    level->transform().setLocalScale({3, 3, 3});
    Jov::Events::UIMenu::ShowLevelUpPanel.Call();
    // Early enough to catch the screen partly faded in, when its opacity is strictly between 0 and
    // 1.
    StepSeconds(0.1);
    EXPECT_GT(levelUp->levelUpPanel->opacity(), 0);
    EXPECT_LT(levelUp->levelUpPanel->opacity(), 1);
    EXPECT_FALSE(flipBook->IsPlaying()) << "the flip-book waits for the fade";
    // Waits on the state and not on a fixed time; the assertion fails if playing never starts
    // within the step limit.
    ASSERT_TRUE(StepUntil([&] { return flipBook->IsPlaying(); }));
    EXPECT_FLOAT_EQ(levelUp->levelUpPanel->opacity(), 1);
    // The text comes in while the last frame holds.
    ASSERT_TRUE(StepUntil([&] { return level->transform().localScale().x <= 1.001f; }, 60 * 10));
    EXPECT_NEAR(level->color().a, 1, 0.01);
    // A second ask while it plays is no second run.
    Jov::Events::UIMenu::ShowLevelUpPanel.Call();
    ASSERT_TRUE(StepUntil([&] { return !flipBook->IsPlaying(); }, 60 * 10));
    // The text begins to leave once the flip-book has stopped, and 1.1 s is enough for it to fade
    // out and grow back to scale 3.
    StepSeconds(1.1);
    EXPECT_NEAR(level->color().a, 0, 0.01);
    EXPECT_NEAR(level->transform().localScale().x, 3, 0.01);
    // A second run queued by the repeated request would bring the text back within this time and
    // shrink it again.
    StepSeconds(5);
    EXPECT_NEAR(level->transform().localScale().x, 3, 0.01) << "the text stays gone";
}

TEST_F(MenuEffectScreensTest, TheTruckPassBackButtonAsksForTheMainMenuOncePerPress) {
    ASSERT_NE(pass, nullptr);
    // Switching the screen off and on repeats its enabling, so a listener added twice or not
    // removed would make a single press count as two.
    pass->gameObject().SetActive(false);
    pass->gameObject().SetActive(true);
    pass->backButton->Fire();
    EXPECT_EQ(asked->shows, 1);
    // The menu manager must refer to the panel group on this very object, or it would show and
    // hide something other than the screen whose button was pressed.
    EXPECT_EQ(Jov::UIManagerMenu::Instance->TruckPassPanel.get(), pass->gameObject().Get<engine::PanelGroup>());
}

}  // namespace
