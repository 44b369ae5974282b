/*
 * Checks six small scene components through one table of cases, each a description and a function
 * to run. A single test walks the table and restarts the runtime before each case, so a case
 * builds the objects it needs from nothing, steps the engine and looks at the outcome.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/DisableEnableObject.h"
#include "core/scene/FirstSceneLoader.h"
#include "core/scene/GameManagerForTruck.h"
#include "core/scene/GameStarter.h"
#include "core/scene/MenuManager.h"
#include "core/scene/Movement.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/rendering/Camera.h"
#include "presentation/CameraManager.h"
#include "support/EngineTest.h"
#include "truck/TrailerData.h"
#include "truck/VehicleController.h"
#include "ui/menu/MainMenuPanel.h"

namespace {

class SceneComponentsTest : public testing_support::EngineTest {
protected:
    // Puts the time scale back even if a case ends early while the game is paused, so a scale of 0
    // cannot reach the next test.
    ~SceneComponentsTest() override { engine::Time::setTimeScale(1); }

    template <class T>
    T* OnNewRoot(const std::string& name) {
        return NewObject(name)->Add<T>();
    }
    // Being in the world's persistent scene is what keeps an object alive when other scenes are
    // replaced, so this stands for surviving a load.
    static bool Persistent(const engine::Component* component) {
        return component->gameObject().scene() == &engine::World::Current().PersistentScene();
    }
};

TEST_F(SceneComponentsTest, EachBehavesAsItsSceneExpects) {
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const std::vector<Case> cases = {
        {"a second truck holder removes itself; the first keeps its table and takes the first active controller",
         [this] {
             // The case owns the table, and the holder is only given its address.
             auto table = std::make_unique<Jov::TrailerData>("TrailerTable");
             auto* first = OnNewRoot<Jov::GameManagerForTruck>("Holder");
             first->m_trailerData = table.get();
             Step();
             engine::Ref<Jov::GameManagerForTruck> copy = OnNewRoot<Jov::GameManagerForTruck>("HolderCopy");
             Step();
             EXPECT_FALSE(copy);
             EXPECT_EQ(Jov::GameManagerForTruck::_instance.get(), first);
             EXPECT_TRUE(Persistent(first));
             EXPECT_EQ(first->m_trailerData.get(), table.get());
             // No vehicle controller exists yet, so the holder has nothing to take.
             EXPECT_FALSE(first->m_truck);

             // The parked truck is made first and switched off before any step, so the holder has
             // no chance to take it while it is active. A search that counted inactive controllers
             // could pick it instead of the driven one.
             engine::GameObject* parked = NewObject("ParkedTruck");
             parked->Add<Jov::VehicleController>();
             parked->SetActive(false);
             auto* driven = OnNewRoot<Jov::VehicleController>("Truck");
             Step();
             EXPECT_EQ(first->m_truck.get(), driven);
         }},
        {"a second game starter from a reload removes itself",
         [this] {
             auto* first = OnNewRoot<Jov::GameStarter>("GameStarter");
             engine::Ref<Jov::GameStarter> copy = OnNewRoot<Jov::GameStarter>("GameStarter");
             Step();
             EXPECT_FALSE(copy);
             EXPECT_EQ(Jov::GameStarter::_Instance.get(), first);
             EXPECT_TRUE(Persistent(first));
         }},
        {"the menu manager opens the main menu's own page and the next menu's manager takes over",
         [this] {
             auto* panel = OnNewRoot<Jov::MainMenuPanel>("MainMenuPanel");
             auto* first = OnNewRoot<Jov::MenuManager>("MenuManager");
             Step();
             EXPECT_EQ(panel->currentPanel, "mainMenu");
             // The old manager has to be gone before the next is made; the step completes its
             // destruction.
             engine::World::Destroy(&first->gameObject());
             Step();
             auto* next = OnNewRoot<Jov::MenuManager>("MenuManager");
             EXPECT_EQ(Jov::MenuManager::Instance.get(), next);
         }},
        {"an object shown only nearer to the camera than its distance",
         [this] {
             engine::GameObject* managerObject = NewObject("Cameras");
             auto* cameras = managerObject->Add<Jov::CameraManager>();
             cameras->mainCamera = engine::GameObject::Create("MainCamera", managerObject)->Add<engine::Camera>();
             engine::GameObject* shown = NewObject("Detail");
             // The keeper is a separate object that stays active, so it can switch the other one
             // on again. The distance runs from the camera to the keeper, not to the object shown.
             auto* keeper = OnNewRoot<Jov::DisableEnableObject>("Keeper");
             keeper->distance = 10;
             keeper->objectToDisable = shown;
             // The camera stays where it was created, so the keeper's z is the distance: 10 is not
             // below 10 and hides the object, while 9.9 shows it.
             keeper->transform().setPosition({0, 0, 10});
             Step(2);
             EXPECT_FALSE(shown->activeSelf()) << "at exactly the distance";
             keeper->transform().setPosition({0, 0, 9.9f});
             Step();
             EXPECT_TRUE(shown->activeSelf());
         }},
        {"a moving object stands still while the game is paused",
         [this] {
             auto* mover = OnNewRoot<Jov::Movement>("Mover");
             mover->movementVector = {0, 0, 6};
             Step();
             engine::Time::setTimeScale(0);
             const float z = mover->transform().position().z;
             StepSeconds(1);
             // Compared exactly, since a paused mover must not drift at all.
             EXPECT_EQ(mover->transform().position().z, z);
             engine::Time::setTimeScale(1);
             StepSeconds(1);
             // The vector is a speed per second: 6 along z for one second adds 6. The tolerance of
             // 0.2, about 0.03 seconds of movement, allows for time advancing in whole steps.
             EXPECT_NEAR(mover->transform().position().z, z + 6, 0.2f);
         }},
        {"the first-scene loader replaces the loaded scenes by the garage",
         [this] {
             // The garage has to be registered before the loader's scene opens, because the loader
             // asks for it by this name.
             if (!engine::Scenes::IsRegistered(Jov::FirstSceneLoader::kSceneName))
                 engine::Scenes::Register(Jov::FirstSceneLoader::kSceneName,
                                          [](engine::Scene& scene) { scene.CreateRoot("Garage"); });
             LoadScene("LoaderScene", [](engine::Scene& scene) {
                 scene.CreateRoot("Loader")->Add<Jov::FirstSceneLoader>();
             });
             Step(2);
             EXPECT_TRUE(engine::Scenes::IsLoaded("MainGarage"));
             // The loader's own scene must be gone too, which shows that the garage replaces it
             // instead of being added beside it.
             EXPECT_FALSE(engine::Scenes::IsLoaded("LoaderScene"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the restart, a holder or starter left from an earlier case would make the next
        // one count as a copy and remove itself.
        RestartRuntime();
        c.run();
    }
}

}  // namespace
