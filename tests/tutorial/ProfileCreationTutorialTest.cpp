/*
 * Plays the profile-creation tutorial on the start-up scene as the game builds it and checks what
 * a player would meet. The fixture registers the content, loads the scene and looks up its
 * tutorial components; the tests then raise UITutorial events or press buttons, step time, and
 * read opacities, input flags, the manager's local state and the profile held by the backend
 * manager. The looked-up pointers belong to the first load, so a test that restarts the runtime
 * has to find them again. Engine time scale is shared state that paused tests set to zero, and the
 * fixture puts it back.
 */
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/Content.h"
#include "content/scenes/MenuScene.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "core/events/groups/UITutorial.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/resources/LoadHandle.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "models/inventory/InventoryTruck.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"
#include "platform/backend/sdk/PlayFabSdk.h"
#include "platform/uieffects/UIShiny.h"
#include "presentation/CameraManager.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "tutorial/SelectCharacterTutorialButtonScaler.h"
#include "content/play/TutorialReadout.h"
#include "tutorial/TutorialCreateUserPanel.h"
#include "tutorial/TutorialGarageCreatedPanel.h"
#include "tutorial/TutorialUserCreatedPanel.h"
#include "tutorial/TutorialWelcomePanel.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialShow.h"
#include "tutorial/TutorialSelectCharacterPanel.h"
#include "tutorial/UITutorialCreate.h"
#include "tutorial/UITutorialQuickMission.h"
#include "ui/menu/CreateProfileSelectionPanel.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace UT = Jov::Events::UITutorial;

// What the garage-created step's hand-over raises, in order.
class HandOverHeard : public engine::Component {
public:
    // Grows by one entry per event heard and is not cleared, so two complete hand-overs leave four
    // entries and their order across both events can be compared.
    std::vector<std::string> raised;

    // Subscriptions are keyed by this object and a member function, so OnDisabled has to name the
    // same pairs to take them off again.
    void OnEnabled() override {
        UT::ShowSelectMissionPanel += {this, &HandOverHeard::OnSelectMission};
        Jov::Events::UIMenu::ShowMainMenuPanelTweenCompleted += {this, &HandOverHeard::OnMainMenu};
    }
    void OnDisabled() override {
        UT::ShowSelectMissionPanel -= {this, &HandOverHeard::OnSelectMission};
        Jov::Events::UIMenu::ShowMainMenuPanelTweenCompleted -= {this, &HandOverHeard::OnMainMenu};
    }

private:
    void OnSelectMission() { raised.push_back("select mission"); }
    void OnMainMenu() { raised.push_back("main menu"); }
};

// The start-up scene as a new player meets it, with the tutorial canvas as built.
class ProfileCreationTutorialTest : public testing_support::EngineTest {
protected:
    // Content is registered before the scene loads, and a frame is stepped before the lookups. A
    // component that is not found leaves its pointer null, which is why each test asserts the ones
    // it needs before using them.
    ProfileCreationTutorialTest() {
        content::RegisterAll();
        engine::Scenes::Load(content::kStartupScene);
        Step();
        create = engine::World::FindFirst<Jov::UITutorialCreate>();
        quickMission = engine::World::FindFirst<Jov::UITutorialQuickMission>();
        hub = engine::World::FindFirst<Jov::CreateProfileSelectionPanel>();
        scaler = engine::World::FindFirst<Jov::SelectCharacterTutorialButtonScaler>();
        garageCreated = engine::World::FindFirst<Jov::TutorialGarageCreatedPanel>();
    }
    // Some tests set the time scale to zero, and a failed ASSERT can leave a test before it
    // restores the scale. Resetting here keeps a later test from starting with its clock stopped.
    ~ProfileCreationTutorialTest() override { engine::Time::setTimeScale(1); }

    float ButtonScale() const { return scaler->gameObject().transform().localScale().x; }
    // True only when the effect image is set, carries a UIShiny, is active in the hierarchy and is
    // playing. A missing image or component counts as not shining, so EXPECT_FALSE alone does not
    // prove the shine exists.
    bool Shining() const {
        const auto* shine = scaler->effectImage ? scaler->effectImage->Get<platform::uieffects::UIShiny>() : nullptr;
        return shine && scaler->effectImage->activeInHierarchy() && shine->isPlaying();
    }
    // Steps `seconds`, counting the cycles that reached the pulse's full size.
    int CyclesOver(double seconds) {
        // Counts rises past the threshold rather than frames above it, so a pulse that stays large
        // for several frames counts once. The state starts afresh on each call: a call that begins
        // while the button is already above 1.09 counts that pulse again.
        int cycles = 0;
        bool grown = false;
        // Whole frames are stepped until the sum reaches the asked time, so a call may run up to
        // about a frame longer than `seconds`.
        for (double t = 0; t < seconds; t += kFrame) {
            Step();
            const bool now = ButtonScale() > 1.09f;
            if (now && !grown) ++cycles;
            grown = now;
        }
        return cycles;
    }

    // Plain pointers into the scene loaded by the constructor. They own nothing and do not follow
    // a restart of the runtime.
    Jov::UITutorialCreate* create = nullptr;
    Jov::UITutorialQuickMission* quickMission = nullptr;
    Jov::CreateProfileSelectionPanel* hub = nullptr;
    Jov::SelectCharacterTutorialButtonScaler* scaler = nullptr;
    Jov::TutorialGarageCreatedPanel* garageCreated = nullptr;
};

// The whole path is covered here: the hub's show event starts the pulse, the hub's button stops
// it, and a later start event must have no effect on the same scaler.
TEST_F(ProfileCreationTutorialTest, TheHubsOrderMakesTheSelectCharacterButtonPulseUntilItIsPressed) {
    ASSERT_TRUE(scaler && hub);
    Jov::Events::UIInitialize::ShowCreateProfileSelectionPanel.Call();
    Step();
    EXPECT_TRUE(Shining());
    // The scaler's own delay plus 2.1 s leaves room for one full-size moment but not two. The next
    // window no longer begins together with a cycle, so it asks only for more than zero.
    EXPECT_EQ(CyclesOver(scaler->delay + 2.1), 1);
    EXPECT_GT(CyclesOver(scaler->delay + 2.1), 0) << "the pulse goes on until it is stopped";

    hub->selectCharacterButton->Fire();  // raises the stop
    // A stop lets the cycle under way run out, so a further delay plus 2.1 s has to pass before
    // the scale can be expected back at exactly 1.
    CyclesOver(scaler->delay + 2.1);
    EXPECT_FLOAT_EQ(ButtonScale(), 1);
    EXPECT_FALSE(Shining());
    UT::StartCreateProfileSelectCharacterButtonAnimation.Call();
    EXPECT_EQ(CyclesOver(scaler->delay + 2.1), 0) << "a pulse runs once per lifetime";
    EXPECT_FALSE(Shining());
}

// A stop at any moment of a cycle, in its delay too, lets that cycle grow and shrink to its end, and no more.
TEST_F(ProfileCreationTutorialTest, AStoppedPulseFinishesItsCycleAndRestsAtScaleOneWithItsShineOff) {
    ASSERT_TRUE(scaler);
    struct Case {
        const char* when;
        double secondsIn;
    };
    // Times count from the start event, with the delay set to 0.5 s below: 0.1 s is still inside
    // the delay, 1.0 s is half a second past it, and 2.0 s is one and a half seconds past it.
    const Case cases[] = {{"during the delay", 0.1}, {"while growing", 1.0}, {"while shrinking", 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // A scaler pulses once per lifetime, so each case needs a new one from a new runtime. Only
        // `scaler` is looked up again; the other fixture pointers still refer to the first scene
        // and must not be used in this loop.
        RestartRuntime();
        content::RegisterAll();
        engine::Scenes::Load(content::kStartupScene);
        Step();
        scaler = engine::World::FindFirst<Jov::SelectCharacterTutorialButtonScaler>();
        ASSERT_TRUE(scaler);
        scaler->delay = 0.5f;
        UT::StartCreateProfileSelectCharacterButtonAnimation.Call();
        // The count is split at the stop: a peak before it falls in this call, a later one in the
        // next. The sum has to be 1 wherever the stop lands.
        int cycles = CyclesOver(c.secondsIn);
        UT::StopCreateProfileSelectCharacterButtonAnimation.Call();
        // Four seconds outlast what is left of the cycle, so the scale read afterwards is a
        // resting value and an extra pulse would have time to show in the count.
        cycles += CyclesOver(4);
        EXPECT_EQ(cycles, 1);
        EXPECT_FLOAT_EQ(ButtonScale(), 1);
        EXPECT_FALSE(Shining());
    }
}

TEST_F(ProfileCreationTutorialTest, TheCharacterHintFadesInOnRealTimeWhilePausedAndNeverTakesATouch) {
    ASSERT_TRUE(create && create->tutorialSelectCharacterPanel);
    const engine::Ref<engine::PanelGroup> hint = create->tutorialSelectCharacterPanel;
    const auto* step = hint->gameObject().Get<Jov::TutorialSelectCharacterPanel>();
    ASSERT_TRUE(step && step->animation);
    // Set before the show, so the entire fade has to run without scaled time. A fade driven by
    // scaled time would stay at opacity 0.
    engine::Time::setTimeScale(0);
    UT::ShowTutorialSelectCharacterConfirmPanel.Call();
    StepSeconds(0.1);
    // A tenth of a second in, the fade must be part way, which rules out both a jump to full and a
    // standstill. At 0.25 s in total it must be complete.
    EXPECT_GT(hint->opacity(), 0.3f);
    EXPECT_LT(hint->opacity(), 0.7f);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(hint->opacity(), 1);
    // Checked at full opacity, where an ordinary step would take input. The hint leaves both flags
    // off, so touches pass through to whatever lies under it.
    EXPECT_FALSE(hint->interactable());
    EXPECT_FALSE(hint->blocksInput());
    EXPECT_TRUE(step->animation->tween().IsPlaying());

    engine::Time::setTimeScale(1);
    StepSeconds(1);  // the animation ends
    UT::CloseTutorialSelectCharacterConfirmPanel.Call();
    EXPECT_FALSE(hint->blocksInput());
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(hint->opacity(), 0);
    // Showing the hint again must bring back the fade and the pass-through flags, but not the
    // animation, which has already ended by now.
    UT::ShowTutorialSelectCharacterConfirmPanel.Call();
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(hint->opacity(), 1);
    EXPECT_FALSE(hint->interactable());
    EXPECT_FALSE(hint->blocksInput());
    EXPECT_FALSE(step->animation->tween().IsPlaying()) << "the animation plays on the first show only";
}

// Counterpart of the character hint: this group fades on scaled time and blocks input while still
// invisible, so nothing under it can be pressed during the wait.
TEST_F(ProfileCreationTutorialTest, ATutorialFadeInStandsStillWhilePausedAndBlocksTouchesFromItsLeadIn) {
    ASSERT_TRUE(quickMission && quickMission->tutorialGarageCreatedPanel);
    const engine::Ref<engine::PanelGroup> group = quickMission->tutorialGarageCreatedPanel;
    engine::Time::setTimeScale(0);
    UT::ShowGarageCreatedPanel.Call();
    // Ten paused seconds are longer than the lead-in, so any progress during the pause would show
    // here as opacity above 0.
    StepSeconds(10);
    EXPECT_FLOAT_EQ(group->opacity(), 0);
    EXPECT_TRUE(group->blocksInput());
    EXPECT_FALSE(group->interactable());
    engine::Time::setTimeScale(1);
    // The lead-in is counted only from the moment time runs again. After 8.1 s the fade has begun
    // but the buttons are still off; at 8.3 s opacity is full and the group becomes interactable.
    StepSeconds(8.1);
    EXPECT_GT(group->opacity(), 0);
    EXPECT_FALSE(group->interactable());
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(group->opacity(), 1);
    EXPECT_TRUE(group->interactable());
}

TEST_F(ProfileCreationTutorialTest, ASceneLoadStartHidesAllTwelveGroupsAtOnceAndTheStepShownOutlastsTheLoad) {
    ASSERT_TRUE(create);
    // Holds the addresses of the canvas's own slots, so the checks after the event read the same
    // groups that the canvas hides.
    const std::vector<engine::Ref<engine::PanelGroup>*> groups{
        &create->tutorialWelcomePanel,           &create->tutorialCreateUserPanel,
        &create->tutorialCreateUserFillPanel,    &create->tutorialUserCreatedPanel,
        &create->tutorialSelectCityPanel,        &create->tutorialGarageTakenPanel,
        &create->tutorialSelectCharacterPanel,   &create->tutorialSelectTruckPanel,
        &create->tutorialSelectCompanyLogoPanel, &create->tutorialCreateProfileSelectionPanel,
        &create->tutorialSelectCountryConfirmPanel, &create->tutorialSelectCityConfirmPanel};
    // Each group is made visible first. Most steps are not on show at this point, and a group
    // already at opacity 0 would pass the later check even if the event skipped it.
    for (auto* group : groups) {
        ASSERT_TRUE(*group);
        (*group)->setOpacity(1);
    }
    UT::ShowTutorialWelcomePanel.Call();
    // Kept as a raw pointer for its identity: after the menu scene has loaded, Instance must still
    // be this very object, with its recorded step intact.
    const Jov::TutorialManager* manager = Jov::TutorialManager::Instance.get();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->currentTutorialLocalState, Jov::TutorialLocalState::Welcome);

    // Raised by hand, with no frame stepped before the checks, so the groups must be hidden inside
    // the event call itself and not by a fade or by the load.
    Jov::Events::JovScene::SceneLoadStarted.Call(Jov::JovSceneType::MenuScene, {});
    for (auto* group : groups) {
        SCOPED_TRACE((*group)->gameObject().name());
        EXPECT_FLOAT_EQ((*group)->opacity(), 0);
        EXPECT_FALSE((*group)->blocksInput());
    }

    engine::Scenes::Load(content::kMenuScene);
    StepSeconds(1);
    EXPECT_EQ(Jov::TutorialManager::Instance.get(), manager);
    EXPECT_EQ(manager->currentTutorialLocalState, Jov::TutorialLocalState::Welcome);
    EXPECT_TRUE(engine::World::FindFirst<Jov::UITutorialCreate>()) << "the tutorial canvas outlasts the load";
}

TEST_F(ProfileCreationTutorialTest, AReloadOfTheStartupSceneLeavesOneManagerOneCanvasAndTheStepShown) {
    Jov::TutorialManager* first = Jov::TutorialManager::Instance.get();
    ASSERT_TRUE(first);
    // Moves the manager on to CreateUser before the reload, giving the test a recorded step that a
    // replaced or reset manager would lose.
    UT::LetsStartButton.Call();
    engine::Scenes::Load(content::kStartupScene);
    // Gives the copies brought by the reloaded scene a few frames to go away before managers and
    // canvases are counted.
    Step(3);
    EXPECT_EQ(Jov::TutorialManager::Instance.get(), first);
    EXPECT_EQ(first->currentTutorialLocalState, Jov::TutorialLocalState::CreateUser);
    EXPECT_EQ(engine::World::FindAll<Jov::TutorialManager>(true).size(), 1u);
    EXPECT_EQ(engine::World::FindAll<Jov::UITutorialCreate>(true).size(), 1u);

    // A copy made beside other components destroys only itself.
    engine::GameObject* other = NewObject("Other");
    other->Add<Jov::TutorialManager>();
    Step();
    EXPECT_EQ(Jov::TutorialManager::Instance.get(), first);
    // The surplus manager is gone while its object can still be queried, which shows that the
    // component was removed without taking its host along.
    EXPECT_FALSE(other->Get<Jov::TutorialManager>());
    EXPECT_EQ(first->currentTutorialLocalState, Jov::TutorialLocalState::CreateUser);
}

// The garage-created step's continue button, pressed twice: each press hands over on its own.
TEST_F(ProfileCreationTutorialTest, TheGarageCreatedContinueButtonFinishesTheTutorialAndHandsOver) {
    ASSERT_TRUE(garageCreated && quickMission);
    Jov::PlayFabManager* backend = Jov::PlayFabManager::Instance.get();
    ASSERT_TRUE(backend);
    auto general = std::make_shared<M::ProfileGeneral>();
    general->ProfileState = M::ProfileState::Tutorial;
    general->TutorialState = M::TutorialState::Create;
    // The favourite is stored as an item id and the selection as an instance id. Finishing has to
    // look up truck_b in the truck list and select its instance B1, so the selection starts on A1
    // to make the change visible.
    general->FavoriteTuckId = "truck_b";
    general->SelectedTruckInstanceId = "A1";
    // The test and the backend share this profile, so changes made through the backend can be read
    // from `general` afterwards.
    backend->pfProfile.profileGeneral = general;
    backend->pfProfile.profileGame = std::make_shared<M::ProfileGame>();
    backend->pfInventory.truckList = {std::make_shared<M::InventoryTruck>(), std::make_shared<M::InventoryTruck>()};
    backend->pfInventory.truckList[0]->ItemId = "truck_a";
    backend->pfInventory.truckList[0]->ItemInstanceId = "A1";
    backend->pfInventory.truckList[1]->ItemId = "truck_b";
    backend->pfInventory.truckList[1]->ItemInstanceId = "B1";
    auto* heard = NewObject("Heard")->Add<HandOverHeard>();
    auto& sdk = platform::backend::PlayFabSdk::Current();
    // The start-up may already have made calls, so later checks compare against this count and not
    // against zero.
    const int saves = sdk.CallCount("UpdateUserData");

    UT::ShowGarageCreatedPanel.Call();
    EXPECT_EQ(Jov::TutorialManager::Instance->currentTutorialLocalState, Jov::TutorialLocalState::GarageCreated);
    // Waits through the lead-in and the fade, as the group takes no press before both are over.
    StepSeconds(Jov::TutorialShow::kGarageCreatedLeadIn + 0.3);
    ASSERT_TRUE(testing_support::Tap(garageCreated->continueButton));
    const engine::Ref<engine::GameObject> fade = Jov::CameraManager::Instance->tutorialFade;
    ASSERT_TRUE(fade);
    EXPECT_TRUE(fade->activeSelf());
    StepSeconds(0.3);
    // The second press comes 0.3 s after the first and before the first has handed over. It must
    // neither cancel nor merge with that wait.
    ASSERT_TRUE(testing_support::Tap(garageCreated->continueButton));
    StepSeconds(0.25);
    EXPECT_TRUE(heard->raised.empty()) << "0.55 s after the first press";
    // Now 0.65 s after the first press but only 0.35 s after the second, so exactly one hand-over
    // has happened: two events and one save.
    StepSeconds(0.1);
    EXPECT_EQ(heard->raised, (std::vector<std::string>{"select mission", "main menu"}));
    EXPECT_EQ(general->ProfileState, M::ProfileState::Done);
    EXPECT_EQ(general->TutorialState, M::TutorialState::Done);
    EXPECT_EQ(general->SelectedTruckInstanceId, "B1");
    EXPECT_EQ(backend->pfProfile.profileGame->ProfileGameState, M::ProfileGameState::InGame);
    EXPECT_EQ(Jov::TutorialManager::Instance->currentTutorialLocalState, Jov::TutorialLocalState::Done);
    EXPECT_EQ(sdk.CallCount("UpdateUserData"), saves + 1);
    // At 0.95 s the second press has handed over too, adding its own two events and a second save.
    StepSeconds(0.3);
    EXPECT_EQ(heard->raised.size(), 4u);
    EXPECT_EQ(sdk.CallCount("UpdateUserData"), saves + 2);
    StepSeconds(0.6);
    EXPECT_TRUE(fade->activeSelf()) << "1.55 s after the first press";
    StepSeconds(0.1);
    EXPECT_FALSE(fade->activeSelf());
}

// No owned truck has the item id truck_z, so the lookup finds nothing and the selection must stay
// on A1 while both states still become Done and are saved.
TEST_F(ProfileCreationTutorialTest, FinishingTheTutorialKeepsTheSelectedTruckWhenTheFavouriteIsNotOwned) {
    Jov::PlayFabManager* backend = Jov::PlayFabManager::Instance.get();
    ASSERT_TRUE(backend);
    auto general = std::make_shared<M::ProfileGeneral>();
    general->ProfileState = M::ProfileState::Tutorial;
    general->FavoriteTuckId = "truck_z";
    general->SelectedTruckInstanceId = "A1";
    backend->pfProfile.profileGeneral = general;
    backend->pfInventory.truckList = {std::make_shared<M::InventoryTruck>()};
    backend->pfInventory.truckList[0]->ItemId = "truck_a";
    backend->pfInventory.truckList[0]->ItemInstanceId = "A1";
    auto& sdk = platform::backend::PlayFabSdk::Current();
    const int saves = sdk.CallCount("UpdateUserData");
    // Called directly on the class, so no panel, lead-in or button takes part and the result can
    // be checked at once.
    Jov::TutorialGarageCreatedPanel::TutorialStateDone();
    EXPECT_EQ(general->ProfileState, M::ProfileState::Done);
    EXPECT_EQ(general->TutorialState, M::TutorialState::Done);
    EXPECT_EQ(general->SelectedTruckInstanceId, "A1");
    EXPECT_EQ(sdk.CallCount("UpdateUserData"), saves + 1);
}

// The explanation steps as a player meets them on the canvas as built, each button pressed where it stands.
TEST_F(ProfileCreationTutorialTest, TheWelcomeChainShowsAndHidesItsStepsAndRecordsEach) {
    ASSERT_TRUE(create);
    const Jov::TutorialManager* manager = Jov::TutorialManager::Instance.get();
    // A step counts as shown only when it is fully opaque and takes input, so one that is still
    // fading does not pass.
    const auto shown = [](const engine::Ref<engine::PanelGroup>& group) {
        return group->opacity() == 1 && group->interactable() && group->blocksInput();
    };
    auto* welcome = create->tutorialWelcomePanel->gameObject().Get<Jov::TutorialWelcomePanel>();
    auto* createUser = create->tutorialCreateUserPanel->gameObject().Get<Jov::TutorialCreateUserPanel>();
    auto* userCreated = create->tutorialUserCreatedPanel->gameObject().Get<Jov::TutorialUserCreatedPanel>();
    ASSERT_TRUE(welcome && createUser && userCreated);

    // Checked without stepping a frame: the welcome step has no lead-in or fade, unlike the
    // garage-created one.
    UT::ShowTutorialWelcomePanel.Call();
    EXPECT_TRUE(shown(create->tutorialWelcomePanel));
    EXPECT_EQ(manager->currentTutorialLocalState, Jov::TutorialLocalState::Welcome);
    Step();
    ASSERT_TRUE(testing_support::Tap(welcome->letsStartButton));
    EXPECT_FLOAT_EQ(create->tutorialWelcomePanel->opacity(), 0);
    EXPECT_TRUE(shown(create->tutorialCreateUserPanel));
    EXPECT_EQ(manager->currentTutorialLocalState, Jov::TutorialLocalState::CreateUser);
    Step();
    ASSERT_TRUE(testing_support::Tap(createUser->closeCreateUserButton));
    EXPECT_FLOAT_EQ(create->tutorialCreateUserPanel->opacity(), 0);

    // Closing the create-user step brings up nothing by itself; the next step waits for its own
    // event.
    UT::ShowTutorialUserCreatedPanel.Call();
    EXPECT_EQ(manager->currentTutorialLocalState, Jov::TutorialLocalState::UserCreated);
    Step();
    ASSERT_TRUE(testing_support::Tap(userCreated->closeUserCreatedButton));
    EXPECT_FLOAT_EQ(create->tutorialUserCreatedPanel->opacity(), 0);
    // The recorded step and the visible group are separate: closing this step moves the record on
    // to SelectCity although no group is shown for it.
    EXPECT_EQ(manager->currentTutorialLocalState, Jov::TutorialLocalState::SelectCity);
    EXPECT_FLOAT_EQ(create->tutorialSelectCityPanel->opacity(), 0) << "the select-city group stays as it was";
    UT::ShowGarageTakenPanel.Call();
    EXPECT_EQ(manager->currentTutorialLocalState, Jov::TutorialLocalState::GarageTaken);
    EXPECT_FLOAT_EQ(create->tutorialGarageTakenPanel->opacity(), 0);
}

TEST_F(ProfileCreationTutorialTest, TheRunnerTellsThePulseTheHintAndEachStepShown) {
    content::play::TutorialReadout readout;
    // TakeLines hands out what is new since the last call, so an empty first answer shows that a
    // freshly loaded scene reports nothing.
    EXPECT_TRUE(readout.TakeLines().empty());
    UT::StartCreateProfileSelectCharacterButtonAnimation.Call();
    UT::ShowTutorialSelectCharacterConfirmPanel.Call();
    UT::ShowTutorialWelcomePanel.Call();
    Step();
    // The pulse was raised before the hint but is listed after it, so the lines do not follow the
    // order of the events.
    EXPECT_EQ(readout.TakeLines(), (std::vector<std::string>{"Tutorial hint: SelectCharacter shown",
                                                             "Tutorial pulse: SelectCharacter", "Tutorial step: Welcome"}));
    StepSeconds(1);
    // The pulse and the shown groups carry on during this second, yet only changes are told, not
    // lasting states.
    EXPECT_TRUE(readout.TakeLines().empty());
    UT::CloseAllPanel.Call();
    // Read without a frame in between. Closing everything yields a line for the hint alone; the
    // welcome step gets no closing line.
    EXPECT_EQ(readout.TakeLines(), (std::vector<std::string>{"Tutorial hint: SelectCharacter hidden"}));
}

}  // namespace
