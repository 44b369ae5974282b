/*
 * Tests how GridPartSpawnPoints shows and hides the content of nested big, small and extra-small
 * areas and runs its sunset and sunrise effects, and how GridDetail hides and sizes its detail
 * areas. The fixture builds a part as a tree of trigger and content objects whose names are put
 * together from area and tag, so a test can find each by name. Tests raise the game's static
 * events, then read the objects' active flags and the component's current-area lists. BuildPart
 * has to run before the helpers that look objects up, because the part pointer is null until then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/Time.h"
#include "core/managers/PrefManager.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "presentation/CameraManager.h"
#include "engine/App.h"
#include "presentation/QualityManager.h"
#include "support/EngineTest.h"
#include "world/DetailAreaProperties.h"
#include "world/GridDetail.h"
#include "world/GridPartSpawnPoints.h"
#include "world/TruckPool.h"

namespace {

using engine::GameObject;
using Jov::GridPartSpawnPoints;
using Tag = GridPartSpawnPoints::tagss;

// A world part: big area "Big" holding small areas "Small" and "Other", each with an extra-small area, and a
// second big area "Far" whose small area "Lonely" the character reaches without entering "Far".
class GridContentAreasTest : public testing_support::EngineTest {
protected:
    // The low level set at the end is the starting point for tests that choose none, so detail
    // content stays hidden in them.
    GridContentAreasTest() {
        // A high-end device, so the stored level is the one in effect.
        engine::App::Test::SetMemoryMB(8192);
        GameObject* managers = NewObject("Managers");
        managers->Add<Jov::PrefManager>();
        managers->Add<Jov::QualityManager>();
        SetQuality("Low");
    }

    // The memory size set in the constructor is held statically, so it is put back here before
    // another test runs.
    ~GridContentAreasTest() override { engine::App::Reset(); }

    // Writes the stored preference directly, without a call to the QualityManager, so a level
    // counts only for what reads it afterwards.
    static void SetQuality(const char* level) { engine::Prefs::SetString("QualityType", level); }

    GameObject* Content(const std::string& name, Tag tag) {
        GameObject* object = GameObject::Create(name, contentRoot_);
        object->setTag(GridPartSpawnPoints::TagOf(tag));
        return object;
    }
    GameObject* Trigger(const std::string& name) {
        GameObject* trigger = GameObject::Create(name, triggerRoot_);
        trigger->Add<engine::BoxCollider>()->trigger = true;
        return trigger;
    }
    // Builds one small area with a content object for each of four tags and one extra-small area
    // with two more. For "Small" this gives "SmallSmallOBJ" and "SmallDetailOBJ" among others,
    // then the trigger "SmallX" with "SmallXxSmallOBJ" and "SmallXDetailOBJ". Names must be unique
    // within the part, since the checks look objects up by them.
    Jov::gridSmallNewArea Small(const std::string& name) {
        Jov::gridSmallNewArea small{name, &Trigger(name)->transform(), {}, {}};
        for (Tag tag : {Tag::SmallOBJ, Tag::DetailOBJ, Tag::xSmallDetailOBJ, Tag::xSmallOBJ})
            small.gridSmallObjList.push_back(&Content(name + GridPartSpawnPoints::TagOf(tag), tag)->transform());
        Jov::gridXSmallNewArea xSmall{name + "X", &Trigger(name + "X")->transform(), {}};
        for (Tag tag : {Tag::xSmallOBJ, Tag::DetailOBJ}) {
            const std::string content = name + "X" + GridPartSpawnPoints::TagOf(tag);
            xSmall.gridXSmallObj.push_back({content, &Content(content, tag)->transform()});
        }
        // The list takes a copy, so the extra-small area has to be complete before this push.
        small.gridXSmallNewAreaList.push_back(xSmall);
        return small;
    }

    // The part stays inactive while its children and area lists are filled in, so the component
    // first becomes active with complete lists. The closing step gives it a frame to settle before
    // a test raises events.
    void BuildPart() {
        part_ = NewObject("Part");
        part_->SetActive(false);
        triggerRoot_ = GameObject::Create("Triggers", part_);
        contentRoot_ = GameObject::Create("Content", part_);
        areas = part_->Add<GridPartSpawnPoints>();
        Jov::gridBigNewArea big{"Big", &Trigger("Big")->transform(), {&Content("BigTowers", Tag::BigOBJ)->transform()}, {}};
        big.gridSmallNewAreaList = {Small("Small"), Small("Other")};
        Jov::gridBigNewArea far{"Far", &Trigger("Far")->transform(), {}, {Small("Lonely")}};
        areas->gridBigNewAreaList = {big, far};
        part_->SetActive(true);
        Step();
    }

    // Reads the object's own flag, not its parents'. Content is searched before triggers, and a
    // name found under neither gives false, the same answer as a hidden object.
    bool Shown(const std::string& name) const {
        const GameObject* object = part_->ChildNamed("Content/" + name);
        if (!object) object = part_->ChildNamed("Triggers/" + name);
        return object && object->activeSelf();
    }
    // The lookup is not checked for null, so the name must be that of a trigger in the part.
    engine::Transform* Area(const std::string& name) const { return &part_->ChildNamed("Triggers/" + name)->transform(); }

    // A big area is announced by name, while the small and extra-small ones are announced by the
    // trigger's transform.
    static void EnterBig(const std::string& name) { Jov::Events::GamePlay::EnteredBigTriggerArea.Call(true, name, 0); }
    void EnterSmall(const std::string& name) { Jov::Events::GamePlay::EnteredSmallTriggerArea.Call(true, Area(name), 0); }
    void EnterXSmall(const std::string& name) { Jov::Events::GamePlay::EnteredXSmallTriggerArea.Call(true, Area(name), 0); }

    // Belongs to the part last built. After that part is destroyed it must not be used until
    // BuildPart sets it again.
    GridPartSpawnPoints* areas = nullptr;

private:
    GameObject* part_ = nullptr;
    GameObject* triggerRoot_ = nullptr;
    GameObject* contentRoot_ = nullptr;
};

TEST_F(GridContentAreasTest, ASmallAreaShowsItsContentByQualityAndOpensTheExtraSmallTriggersOfEveryCurrentSmallArea) {
    struct Case {
        const char* quality;
        bool detailShown;
    };
    // Low and Normal sit below the level where detail content appears, High and Ultra at or above
    // it.
    for (const Case c : {Case{"Low", false}, Case{"Normal", false}, Case{"High", true}, Case{"Ultra", true}}) {
        SCOPED_TRACE(c.quality);
        SetQuality(c.quality);
        BuildPart();
        EXPECT_FALSE(Shown("BigTowers"));
        EXPECT_FALSE(Shown("SmallX")) << "extra-small triggers start closed";

        EnterBig("Big");
        EXPECT_TRUE(Shown("BigTowers"));
        // Both small areas of "Big" are entered, so two are current when the extra-small triggers
        // are checked.
        EnterSmall("Other");
        EnterSmall("Small");
        EXPECT_TRUE(Shown("SmallSmallOBJ"));
        EXPECT_TRUE(Shown("SmallxSmallOBJ"));
        EXPECT_EQ(Shown("SmallDetailOBJ"), c.detailShown);
        EXPECT_EQ(Shown("SmallxSmallDetailOBJ"), c.detailShown);
        EXPECT_TRUE(Shown("SmallX"));
        EXPECT_TRUE(Shown("OtherX")) << "every current small area, not only the one entered";
        EXPECT_FALSE(Shown("LonelyX"));

        EnterXSmall("SmallX");
        EXPECT_TRUE(Shown("SmallXxSmallOBJ"));
        EXPECT_EQ(Shown("SmallXDetailOBJ"), c.detailShown);
        // An open trigger is not enough to show content: "OtherX" is open here but was not
        // entered.
        EXPECT_FALSE(Shown("OtherXxSmallOBJ"));

        // False as the first argument means leaving. "Small" drops out of the list and "Other"
        // remains, which gives the size of 1 below.
        Jov::Events::GamePlay::EnteredSmallTriggerArea.Call(false, Area("Small"), 0);
        EXPECT_FALSE(Shown("SmallSmallOBJ"));
        EXPECT_FALSE(Shown("SmallX"));
        EXPECT_TRUE(Shown("OtherX"));
        EXPECT_EQ(areas->_currentGridSmallArea.size(), 1u);
        // The next pass builds areas with the same names and raises the same events, so this part
        // has to be gone first.
        engine::World::Destroy(&areas->gameObject());
        Step();
    }
}

// A big area is current here, but not the one that holds "Lonely". The entry is therefore turned
// away for its parent, not for lack of any big area.
TEST_F(GridContentAreasTest, ASmallAreaWhoseBigAreaWasNeverEnteredShowsNothing) {
    BuildPart();
    EnterBig("Big");
    EnterSmall("Lonely");
    EnterXSmall("LonelyX");
    for (const char* name : {"LonelySmallOBJ", "LonelyX", "LonelyXxSmallOBJ"}) EXPECT_FALSE(Shown(name)) << name;
    EXPECT_TRUE(areas->_currentGridSmallArea.empty());
}

TEST_F(GridContentAreasTest, TheTruckSpawnHidesEverythingWhileTheWorldReadySignalKeepsTheAreaContentAndTheLists) {
    BuildPart();
    // At Low the detail content would not show at all, and the later checks that it is hidden
    // would prove nothing.
    SetQuality("High");
    EnterBig("Big");
    EnterSmall("Small");
    EnterXSmall("SmallX");

    Jov::Events::JovScene::SceneGridCurrentActivated.Call();
    EXPECT_TRUE(Shown("SmallSmallOBJ"));
    EXPECT_TRUE(Shown("BigTowers")) << "big content is not in the flat lists";
    EXPECT_FALSE(Shown("SmallDetailOBJ"));
    EXPECT_FALSE(Shown("SmallxSmallOBJ"));
    EXPECT_FALSE(Shown("SmallX"));
    // The fixture gives the triggers no scale, so this value was set by the component.
    EXPECT_EQ(Area("SmallX")->localScale(), (engine::Vector3{900, 400, 900}));
    EnterSmall("Small");
    EXPECT_EQ(areas->_currentGridSmallArea.size(), 1u) << "the area stays current and is not added twice";
    EXPECT_EQ(areas->_currentGridBigArea.size(), 1u);

    Jov::TruckPool truck;
    Jov::Events::Spawn::GameTruckSpawned.Call(truck);
    for (const char* name : {"BigTowers", "SmallSmallOBJ", "SmallDetailOBJ", "SmallXxSmallOBJ"})
        EXPECT_FALSE(Shown(name)) << name;
    EXPECT_TRUE(areas->_currentGridBigArea.empty());
    EXPECT_TRUE(areas->_currentGridSmallArea.empty());
    EXPECT_TRUE(areas->_currentGridXSmallArea.empty());
}

// Only a material with the building shader may glow. The plain material checks that choice, and
// the null entry checks that a gap in the list is passed over.
TEST_F(GridContentAreasTest, AtSunsetTheBuildingsGlowFromTheNextFrameAndTheNightObjectsSwitchOnePerPhysicsStep) {
    engine::Shader buildings(GridPartSpawnPoints::kBuildingShader);
    engine::Shader other("Standard");
    engine::Material glowing(&buildings);
    engine::Material plain(&other);
    BuildPart();
    areas->gridMaterials = {&glowing, &plain, nullptr};
    std::vector<GameObject*> lamps;
    for (int i = 0; i < 3; ++i) {
        lamps.push_back(NewObject("NightLamp" + std::to_string(i)));
        // Lamps start switched off, so the count below holds only those the component switched on.
        lamps.back()->SetActive(false);
        areas->gridNightObj.push_back(&lamps.back()->transform());
    }
    // The list becomes lamp 0, null, lamp 1, lamp 2. The first lights within the sunset call, the
    // null uses up a physics step with the count still 1, and the next two steps bring it to 2 and
    // 3.
    areas->gridNightObj.insert(areas->gridNightObj.begin() + 1, nullptr);

    const auto lit = [&] {
        int n = 0;
        for (auto* lamp : lamps) n += lamp->activeSelf();
        return n;
    };
    Jov::Events::Time::OnSunset.Call();
    EXPECT_EQ(lit(), 1);
    EXPECT_FALSE(glowing.IsKeywordEnabled("_EMISSION")) << "the materials wait for the next frame";
    // A missing entry takes its physics step too.
    for (const int expected : {1, 2, 3}) {
        // Waits on the physics counter, not on frames, because a frame need not contain a physics
        // step.
        const auto steps = engine::Physics::Test::StepCount();
        ASSERT_TRUE(StepUntil([&] { return engine::Physics::Test::StepCount() > steps; }));
        EXPECT_EQ(lit(), expected);
    }
    EXPECT_TRUE(glowing.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(glowing.GetColor("_EmissionColor"), engine::Color::white());
    EXPECT_FALSE(plain.IsKeywordEnabled("_EMISSION"));

    Jov::Events::Time::OnSunrise.Call();
    // As at sunset, the materials need a frame before the new colour can be read.
    Step();
    EXPECT_EQ(glowing.GetColor("_EmissionColor"), engine::Color::black());
    EXPECT_TRUE(glowing.IsKeywordEnabled("_EMISSION")) << "the keyword stays on by day";
}

// Only the camera's heading is taken over: the near board's y angle goes from 0 to 90 while its x
// angle stays 10.
TEST_F(GridContentAreasTest, AtNightBillboardsWithinThreeHundredUnitsTurnToTheCameraEveryHalfSecond) {
    GameObject* cameras = NewObject("CameraManager");
    auto* manager = cameras->Add<Jov::CameraManager>();
    GameObject* camera = NewObject("MainCamera");
    manager->mainCamera = camera->Add<engine::Camera>();
    camera->transform().setEulerAngles({0, 90, 0});
    BuildPart();
    GameObject* near = NewObject("Near");
    // The camera is left at the origin, so the boards stand at 299 and 300 units. The first turns
    // and the second does not, which puts the limit itself out of range.
    near->transform().setPosition({0, 0, 299});
    GameObject* far = NewObject("Far");
    far->transform().setPosition({0, 0, 300});
    for (auto* board : {near, far}) {
        board->transform().setEulerAngles({10, 0, 5});
        areas->gridRotateObj.push_back(&board->transform());
    }

    // 0.6 seconds is longer than the half-second interval, so a turn would have fallen due in it.
    // The same wait after sunset shows that nightfall is what starts the turning.
    StepSeconds(0.6);
    EXPECT_NEAR(near->transform().eulerAngles().y, 0, 1e-3f) << "by day nothing turns";
    Jov::Events::Time::OnSunset.Call();
    StepSeconds(0.6);
    EXPECT_NEAR(near->transform().eulerAngles().y, 90, 1e-3f);
    EXPECT_NEAR(near->transform().eulerAngles().x, 10, 1e-3f);
    EXPECT_NEAR(far->transform().eulerAngles().y, 0, 1e-3f);
}

// The nominal size is 100, so each expected side reads as a percentage of it: Low shrinks the box
// to 80 and Ultra widens it to 120. The height is 1000 at every level.
TEST_F(GridContentAreasTest, DetailAreasStartHiddenWithBoxesSizedByQuality) {
    struct Case {
        const char* quality;
        float side;
    };
    for (const Case c : {Case{"Low", 80}, Case{"Normal", 100}, Case{"High", 110}, Case{"Ultra", 120}}) {
        SCOPED_TRACE(c.quality);
        SetQuality(c.quality);
        GameObject* holder = NewObject("Detail");
        // Kept inactive until both area lists are filled, because the hiding and sizing happen on
        // activation.
        holder->SetActive(false);
        auto* detail = holder->Add<Jov::GridDetail>();
        GameObject* area = NewObject("Area");
        area->Add<engine::BoxCollider>()->trigger = true;
        area->Add<Jov::DetailAreaProperties>()->colliderSize = 100;
        GameObject* content = GameObject::Create("Content", area);
        GameObject* citizen = NewObject("CitizenArea");
        GameObject* citizenContent = GameObject::Create("Content", citizen);
        // Citizen areas have their content hidden too, but their box must keep the size given
        // here.
        citizen->Add<engine::BoxCollider>()->size = {5, 5, 5};
        detail->detailAreasExtraSmall = {area};
        detail->detailAreasCitizen = {citizen};
        holder->SetActive(true);
        // Read straight after activation with no frame stepped, so the sizing must be finished by
        // then.
        const engine::Vector3 size = area->Get<engine::BoxCollider>()->size;
        EXPECT_NEAR(size.x, c.side, 1e-3f);
        EXPECT_EQ(size.y, 1000);
        EXPECT_NEAR(size.z, c.side, 1e-3f);
        EXPECT_FALSE(content->activeSelf());
        EXPECT_FALSE(citizenContent->activeSelf());
        EXPECT_EQ(citizen->Get<engine::BoxCollider>()->size, (engine::Vector3{5, 5, 5}));
    }
}

}  // namespace
