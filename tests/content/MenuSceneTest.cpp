#include "content/scenes/MenuScene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/math/Color.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelGroup.h"
#include "platform/colorpicker/HSVPicker.h"
#include "presentation/EnvironmentManagerMenu.h"
#include "support/EngineTest.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/QuitGamePopup.h"
#include "ui/garage/MyTrucksCustomizePaintPanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/SpawnManagerMenu.h"

namespace {

using platform::colorpicker::HSVPicker;

class MenuSceneTest : public testing_support::EngineTest {
protected:
    MenuSceneTest() {
        LoadScene(content::kMenuScene, content::BuildMenuScene);
        Step(2);
        menu = Jov::UIManagerMenu::Instance.get();
    }
    Jov::UIManagerMenu* menu = nullptr;
};

TEST_F(MenuSceneTest, HoldingTheSharedColourPickerPreviewsOnTheMenuRootEachFrame) {
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->ColorPicker);
    ASSERT_TRUE(menu->colorPickerParent);
    EXPECT_FALSE(menu->colorPickerParent->activeSelf()) << "closed until a customisation screen opens it";
    menu->colorPickerParent->SetActive(true);
    HSVPicker& picker = *menu->ColorPicker;
    EXPECT_NE(picker.group(), nullptr);
    // The displayed truck's paint, with the paint page on the full body.
    engine::Material body("Body"), hood("Hood"), roof("Roof");
    menu->bodyMaterial = &body;
    menu->hoodMaterial = &hood;
    menu->roofMaterial = &roof;
    auto* paintPage = menu->gameObject().Add<Jov::MyTrucksCustomizePaintPanel>();
    paintPage->currentPaintMode = Jov::MyTrucksCustomizePaintPanel::PaintMode::FullBody;
    menu->myTrucksCustomizePaintPanel = paintPage;

    HSVPicker::Test::Press(picker);
    HSVPicker::Test::DragTo(picker, engine::Color::red(), 2);
    Step(2);
    HSVPicker::Test::Release(picker);
    for (const engine::Material* material : {&body, &hood, &roof}) EXPECT_EQ(material->GetColor("_Color"), engine::Color::red());

    // A vinyl colour goes to the overlay, and a paint mode with no part leaves the truck alone.
    paintPage->currentPaintMode = Jov::MyTrucksCustomizePaintPanel::PaintMode::Vinyl;
    menu->UpdateTruckMaterial(engine::Color::blue());
    EXPECT_EQ(body.GetColor("_OverlayColor"), engine::Color::blue());
    EXPECT_EQ(body.GetColor("_Color"), engine::Color::red());
    paintPage->currentPaintMode = Jov::MyTrucksCustomizePaintPanel::PaintMode::Caliper;
    menu->UpdateTruckMaterial(engine::Color::green());
    EXPECT_EQ(body.GetColor("_Color"), engine::Color::red());

    menu->gameObject().SetActive(false);
    EXPECT_TRUE(HSVPicker::onMouseDownColorPicker.IsEmpty()) << "a menu that is gone previews nothing";
}

// The menu spawns place their trucks and characters at the scene's own spots.
TEST_F(MenuSceneTest, TheSceneHoldsTheSpotsOfTheShowroomAndGarageTrucksAndCharacters) {
    ASSERT_TRUE(Jov::SpawnManagerMenu::Instance);
    const Jov::SpawnManagerMenu& points = *Jov::SpawnManagerMenu::Instance;
    ASSERT_NE(points.GetShowroomTruckSpawnPoint(), nullptr);
    ASSERT_NE(points.GetMyTrucksTruckPoint(), nullptr);
    EXPECT_NE(points.GetShowroomTruckSpawnPoint()->position(), points.GetMyTrucksTruckPoint()->position());
    ASSERT_FALSE(points.GetShowroomCharSpawnPoints().empty());
    for (const auto& spot : points.GetShowroomCharSpawnPoints()) EXPECT_TRUE(spot);
    EXPECT_TRUE(Jov::EnvironmentManagerMenu::Instance);

    // The menu truck's spot, and character spots of which the last is never taken: at least two to choose from.
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->carSpawnTransform);
    ASSERT_GE(menu->characterSpawnPointList.size(), 3u);
    for (const auto& spot : menu->characterSpawnPointList) EXPECT_TRUE(spot);
    EXPECT_TRUE(menu->speedText && menu->handlingText && menu->offroadText) << "the truck card the bars write";
}

// The back key's question: no fades it away on real time, also while the menu is paused, and puts the back
// key's memory on the main menu; yes ends the game.
TEST_F(MenuSceneTest, TheQuitQuestionClosesOnNoAndEndsTheGameOnYes) {
    auto* quit = engine::World::FindFirst<Jov::QuitGamePopup>(true);
    ASSERT_NE(quit, nullptr);
    engine::Ref<engine::PanelGroup> group(quit->gameObject().Get<engine::PanelGroup>());
    Jov::PanelActivator::ActivePanel(group);
    menu->lastPanel = "settings";
    engine::Time::setTimeScale(0);

    const auto no = engine::EventSystem::Test::Tap(quit->noButton->gameObject());
    EXPECT_TRUE(no.clicked);
    StepSeconds(0.3);
    EXPECT_EQ(group->opacity(), 0) << "faded on real time";
    EXPECT_FALSE(group->blocksInput());
    EXPECT_EQ(menu->lastPanel, "mainMenu");

    Jov::PanelActivator::ActivePanel(group);
    const auto yes = engine::EventSystem::Test::Tap(quit->yesButton->gameObject());
    EXPECT_TRUE(yes.clicked);
    EXPECT_FALSE(runtime().Step()) << "the run ends";
    engine::Time::setTimeScale(1);
}

}  // namespace
