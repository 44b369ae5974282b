#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/scenes/MenuScene.h"
#include "core/events/groups/Camera.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/AnalyticController.h"
#include "support/TrackedEvents.h"
#include "liveops/MediationManager.h"
#include "models/content/ContentDailyLogin.h"
#include "models/content/DailyLogin.h"
#include "models/content/DailyLoginData.h"
#include "models/inventory/InventoryProPack.h"
#include "models/profile/MissionData.h"
#include "models/profile/ProfileAchievement.h"
#include "models/profile/ProfileAchievementData.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileGeneral.h"
#include "models/settings/GeneralSettings.h"
#include "models/values/JovTimeData.h"
#include "platform/backend/sdk/PlayFabSdk.h"
#include "presentation/CameraManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Touch.h"
#include "engine/physics/Rigidbody.h"
#include "platform/sky/Sky.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/EnvironmentManagerMenu.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/RectTransform.h"
#include "presentation/JovCameraType.h"
#include "support/EngineTest.h"
#include "multiplayer/NetworkManager.h"
#include "truck/LensFlareSpawner.h"
#include "truck/LightsController.h"
#include "truck/VehicleController.h"
#include "tutorial/TutorialManager.h"
#include "ui/menu/GameTypeSelectionPanel.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/RedDotUIManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIManagerErrorInfo.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
namespace chr = std::chrono;
using engine::GameObject;
using engine::PanelGroup;

// What the menu raises, in order, and the spawner's and the world's answers: the menu truck stands a frame
// after it is asked for, and the world answers the grid handshake at once or when the test says.
class MenuHeard : public engine::Component {
public:
    std::vector<std::string> calls;
    bool worldAnswersAtOnce = false;
    // The unit and the online-players number as they stood when the main menu's show began.
    float multiplierAtShow = 0;
    int playersAtShow = 0;

    int Count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }
    int IndexOf(const std::string& what) const {
        const auto it = std::find(calls.begin(), calls.end(), what);
        return it == calls.end() ? -1 : static_cast<int>(it - calls.begin());
    }

    void OnEnabled() override {
        namespace E = Jov::Events;
        E::JovScene::SceneGridLoadCompleted += {this, &MenuHeard::OnGridLoaded};
        E::UIMenu::ShowMainMenuPanel += {this, &MenuHeard::OnShowMainMenu};
        E::UIMenu::ShowMainMenuFadePanel += {this, &MenuHeard::OnFadePanel};
        E::UIMenu::ShowMenuTruck += {this, &MenuHeard::OnShowMenuTruck};
        E::UIMenu::SelectFreeDrive += {this, &MenuHeard::OnSelectFreeDrive};
        E::UIMenu::StartFreeDrive += {this, &MenuHeard::OnStartFreeDrive};
        E::UIMenu::ShowNewAchievementPopUpPanel += {this, &MenuHeard::OnAchievement};
        E::UICommon::ShowProPackPanel += {this, &MenuHeard::OnProPack};
        E::UICommon::ShowDailyLoginPanel += {this, &MenuHeard::OnDailyLogin};
        E::GamePlay::GarageSpawnCompleted += {this, &MenuHeard::OnGarage};
        E::Camera::CameraCullingMaskChange += {this, &MenuHeard::OnCulling};
    }
    void OnDisabled() override {
        namespace E = Jov::Events;
        E::JovScene::SceneGridLoadCompleted -= {this, &MenuHeard::OnGridLoaded};
        E::UIMenu::ShowMainMenuPanel -= {this, &MenuHeard::OnShowMainMenu};
        E::UIMenu::ShowMainMenuFadePanel -= {this, &MenuHeard::OnFadePanel};
        E::UIMenu::ShowMenuTruck -= {this, &MenuHeard::OnShowMenuTruck};
        E::UIMenu::SelectFreeDrive -= {this, &MenuHeard::OnSelectFreeDrive};
        E::UIMenu::StartFreeDrive -= {this, &MenuHeard::OnStartFreeDrive};
        E::UIMenu::ShowNewAchievementPopUpPanel -= {this, &MenuHeard::OnAchievement};
        E::UICommon::ShowProPackPanel -= {this, &MenuHeard::OnProPack};
        E::UICommon::ShowDailyLoginPanel -= {this, &MenuHeard::OnDailyLogin};
        E::GamePlay::GarageSpawnCompleted -= {this, &MenuHeard::OnGarage};
        E::Camera::CameraCullingMaskChange -= {this, &MenuHeard::OnCulling};
    }
    void OnFrame() override {
        if (_truckAsked && Jov::MainMenuPanel::Instance) Jov::MainMenuPanel::Instance->menuTrackSpawned = true;
        _truckAsked = false;
    }

private:
    void OnGridLoaded(engine::Vector2Int cell) {
        calls.push_back("grid(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")");
        if (worldAnswersAtOnce) Jov::Events::JovScene::SceneGridCurrentActivated.Call();
    }
    void OnShowMainMenu() {
        calls.push_back("mainMenu");
        multiplierAtShow = Jov::GameManager::mileMultiplier;
        playersAtShow = Jov::UIManagerMenu::Instance ? Jov::UIManagerMenu::Instance->randomPlayerCount : 0;
    }
    void OnFadePanel(bool show, float seconds) {
        calls.push_back(std::string("fade(") + (show ? "true" : "false") + ", " + std::to_string(static_cast<int>(seconds)) + ")");
    }
    void OnShowMenuTruck() {
        calls.push_back("menuTruck");
        _truckAsked = true;
    }
    void OnSelectFreeDrive(M::MissionData& drive) {
        calls.push_back(drive.FromTargetType == M::FromTargetType::FreeDrive ? "select(FreeDrive)" : "select(other)");
    }
    void OnStartFreeDrive() { calls.push_back("start"); }
    void OnAchievement() { calls.push_back("achievement"); }
    void OnProPack() { calls.push_back("proPack"); }
    void OnDailyLogin() { calls.push_back("dailyLogin"); }
    void OnGarage() { calls.push_back("garage"); }
    void OnCulling(bool covers) { calls.push_back(covers ? "culling(true)" : "culling(false)"); }

    bool _truckAsked = false;
};

M::Shared<M::JovTimeData> Stamp(int y, int mo, int d) {
    auto stamp = std::make_shared<M::JovTimeData>();
    stamp->SetDateTime(chr::time_point_cast<chr::milliseconds>(chr::sys_days(chr::year(y) / mo / d)));
    return stamp;
}

// The menu scene over a persistent root with the player's cached records (a Done profile), the badges on a
// fixed clock (2026-03-10), the analytics and ad stand-ins, the overlay's loading and fade covers and the
// camera manager's fade panel. No root game manager: the menu opens its main menu itself on arrival.
class MainMenuTest : public testing_support::EngineTest {
protected:
    MainMenuTest() {
        GameObject* root = NewObject("Root");
        engine::World::KeepAcrossLoads(root);
        backend = root->Add<Jov::PlayFabManager>();
        backend->pfProfile.profileGeneral = std::make_shared<M::ProfileGeneral>();
        backend->pfProfile.profileGeneral->ProfileState = M::ProfileState::Done;
        badges = root->Add<Jov::RedDotUIManager>();
        badges->utcNow = [] { return Stamp(2026, 3, 10)->ToDateTime() + chr::hours(12); };
        analytics = root->Add<Jov::AnalyticController>();
        testing_support::TrackingAnalytics();
        root->Add<Jov::MediationManager>();
        ui = root->Add<Jov::UIManager>();
        overlay = root->Add<Jov::UIManagerErrorInfo>();
        overlay->LoadingPanel = Group(root, "LoadingCover", true);
        overlay->FadePanel = Group(root, "FadeCover", true);
        cameras = root->Add<Jov::CameraManager>();
        cameras->FadePanel = Group(root, "CameraFade", false);
        heard = NewObject("Heard")->Add<MenuHeard>();
        engine::World::KeepAcrossLoads(&heard->gameObject());
    }

    static PanelGroup* Group(GameObject* parent, const char* name, bool shown) {
        auto* group = GameObject::Create(name, parent)->Add<PanelGroup>();
        group->setOpacity(shown ? 1.f : 0.f);
        group->setInteractable(shown);
        group->setBlocksInput(shown);
        return group;
    }

    // The menu scene starts; the world answers at once when asked to, else once the test answers.
    void StartMenu(bool worldAnswersAtOnce = false) {
        heard->worldAnswersAtOnce = worldAnswersAtOnce;
        LoadScene(content::kMenuScene, content::BuildMenuScene);
        Step();
        menu = Jov::UIManagerMenu::Instance.get();
        mainMenu = Jov::MainMenuPanel::Instance.get();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(mainMenu, nullptr);
    }
    // The world answers; the main menu has come in once it is fully shown and taking touches.
    void EnterMainMenu() {
        Jov::Events::JovScene::SceneGridCurrentActivated.Call();
        ASSERT_TRUE(StepUntil([this] { return MainMenuShown(); }));
    }
    bool MainMenuShown() const {
        return menu->activeCanvasGroup == menu->MainMenuPanel && menu->MainMenuPanel->opacity() == 1.f &&
               menu->MainMenuPanel->interactable();
    }
    // Stand-ins for the screens later work builds, which the scene does not hold yet: an opening without its
    // screen does nothing, so the openings are tested with one.
    void GiveScreensToCome() {
        const auto screen = [](const char* name) {
            GameObject* object = GameObject::Create(name);
            engine::World::KeepAcrossLoads(object);
            return object;
        };
        menu->MyTrucksCustomizePanel = Group(screen("MyTrucksCustomizePanel"), "Group", false);
        menu->SpecialOfferPanel = Group(screen("SpecialOfferPanel"), "Group", false);
        menu->luckyWheelPanel = screen("LuckyWheelPanel");
        menu->luckyWheelPanel->Add<PanelGroup>();
        menu->dailyLoginPanel = screen("DailyLoginPanel");
        menu->watchToEarnPanel = screen("WatchToEarnPanel");
        menu->proPackPanel = screen("ProPackPanel");
        menu->shopPanelNew = screen("ShopPanel");
    }
    void PressBack() {
        engine::Input::Test::PressKey(engine::Key::Escape);
        Step();
        engine::Input::Test::ReleaseKey(engine::Key::Escape);
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::RedDotUIManager* badges = nullptr;
    Jov::AnalyticController* analytics = nullptr;
    Jov::UIManager* ui = nullptr;
    Jov::UIManagerErrorInfo* overlay = nullptr;
    Jov::CameraManager* cameras = nullptr;
    MenuHeard* heard = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    Jov::MainMenuPanel* mainMenu = nullptr;
};

TEST_F(MainMenuTest, TheStartGivesTheHandshakeAndTheMainMenuComesInOnceTheWorldAndTheTruckAreReady) {
    engine::Prefs::SetInt(Jov::UIManagerMenu::kMainGarageOpenedKey, 3);
    StartMenu();
    EXPECT_EQ(heard->Count("grid(0, 0)"), 1);
    EXPECT_EQ(engine::Prefs::GetInt(Jov::UIManagerMenu::kMainGarageOpenedKey), 4);
    StepSeconds(0.5);
    EXPECT_EQ(heard->Count("mainMenu"), 0) << "the world has not answered";
    EXPECT_FALSE(menu->activeCanvasGroup);
    EXPECT_EQ(overlay->LoadingPanel->opacity(), 1.f) << "the covers stay for 1 s";
    EXPECT_TRUE(overlay->FadePanel->blocksInput());

    Jov::CameraManager::showroom = true;  // as a visit to the showroom leaves it
    EnterMainMenu();
    EXPECT_FALSE(Jov::CameraManager::showroom);
    EXPECT_EQ(heard->Count("garage"), 1);
    EXPECT_LT(heard->IndexOf("fade(true, 0)"), heard->IndexOf("mainMenu"));
    EXPECT_LT(heard->IndexOf("mainMenu"), heard->IndexOf("menuTruck"));
    EXPECT_EQ(heard->Count("fade(false, 2)"), 1) << "the entry check lifts the menu's cover";
    EXPECT_EQ(menu->lastPanel, "mainMenu");
    EXPECT_EQ(mainMenu->currentPanel, "mainMenu");
    StepSeconds(0.6);
    EXPECT_EQ(overlay->LoadingPanel->opacity(), 0.f);
    EXPECT_FALSE(overlay->FadePanel->blocksInput()) << "the fade cover is on its way out";

    // Later world-ready signals of the visit are the root game manager's to answer.
    Jov::Events::JovScene::SceneGridCurrentActivated.Call();
    EXPECT_EQ(heard->Count("garage"), 1);
    EXPECT_EQ(heard->Count("mainMenu"), 1);
}

// A world that answers inside the start steps: the main menu still opens after the last step.
TEST_F(MainMenuTest, AWorldAnsweringAtOnceOpensTheMainMenuOnlyAfterTheLastStartStep) {
    backend->pfSettings.generalSettings = std::make_shared<M::GeneralSettings>();
    backend->pfSettings.generalSettings->SpeedUnit = M::SpeedUnit::MPH;
    Jov::GameManager::mileMultiplier = 1;
    StartMenu(true);
    EXPECT_EQ(heard->Count("mainMenu"), 1);
    EXPECT_FLOAT_EQ(heard->multiplierAtShow, 0.62f);
    EXPECT_GE(heard->playersAtShow, 14000);
    EXPECT_LE(heard->playersAtShow, 27999);
    EXPECT_EQ(menu->currentUnitName, "MPH");
    ASSERT_TRUE(StepUntil([this] { return MainMenuShown(); }));
    Jov::GameManager::mileMultiplier = 1;
}

TEST_F(MainMenuTest, TheBackKeyOpensAndClosesTheQuitQuestionAndOtherwiseRunsTheScreensHandlersInOrder) {
    // An owner is offered no pro pack on the entry, so no screen of the scene takes the back key.
    backend->pfInventory.inventoryProPackList.emplace_back();
    StartMenu();
    EnterMainMenu();
    const auto& quit = menu->quitPopup;
    PressBack();
    StepSeconds(0.3);
    EXPECT_EQ(quit->opacity(), 1.f);
    EXPECT_EQ(menu->lastPanel, "quitpopup");
    PressBack();
    EXPECT_EQ(quit->opacity(), 0.f) << "closed at once";
    EXPECT_EQ(menu->lastPanel, "mainMenu");
    PressBack();
    StepSeconds(0.3);
    EXPECT_EQ(quit->opacity(), 1.f) << "and opened again";
    PressBack();

    menu->lastPanel = "showroom";
    PressBack();
    EXPECT_EQ(quit->opacity(), 0.f);
    EXPECT_EQ(menu->lastPanel, "showroom") << "no screen has the back key";

    std::vector<std::string> ran;
    struct Screen : engine::Component {
        std::vector<std::string>* ran = nullptr;
        std::string name;
        void Back() { ran->push_back(name); }
    };
    auto* first = NewObject("First")->Add<Screen>();
    auto* second = NewObject("Second")->Add<Screen>();
    first->ran = second->ran = &ran;
    first->name = "first";
    second->name = "second";
    Jov::UIManagerMenu::OnEscapeButton += {first, &Screen::Back};
    Jov::UIManagerMenu::OnEscapeButton += {second, &Screen::Back};
    PressBack();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    Jov::UIManagerMenu::OnEscapeButton -= {first, &Screen::Back};
    Jov::UIManagerMenu::OnEscapeButton -= {second, &Screen::Back};
}

// Leaving for the online lobby disables the main menu and coming back enables it: one press still starts one
// drive, and the drive is a free drive chosen, then started.
TEST_F(MainMenuTest, TheDriveButtonChoosesAndStartsOneFreeDriveAlsoAfterTheScreenWasDisabledAndEnabled) {
    StartMenu();
    EnterMainMenu();
    mainMenu->gameObject().SetActive(false);
    mainMenu->gameObject().SetActive(true);
    heard->calls.clear();
    const int saves = platform::backend::PlayFabSdk::Current().CallCount("UpdateUserData");

    EXPECT_TRUE(engine::EventSystem::Test::Tap(mainMenu->driveButton->gameObject()).clicked);
    StepSeconds(0.5);
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"select(FreeDrive)", "start"}));
    EXPECT_EQ(menu->lastPanel, "drivePanel");
    EXPECT_EQ(mainMenu->currentPanel, "gameModes");
    EXPECT_EQ(platform::backend::PlayFabSdk::Current().CallCount("UpdateUserData") - saves, 2)
        << "the game profile as the drive starts, then the general profile";
    const std::vector<std::string> clicks = testing_support::ButtonClicks();
    EXPECT_EQ(std::count(clicks.begin(), clicks.end(), "drive"), 1);

    // The back key on the drive gives the main menu back.
    PressBack();
    EXPECT_EQ(menu->lastPanel, "mainMenu");
}

// Each case sets the player's records before the entry, then reads what the entry showed.
TEST_F(MainMenuTest, TheEntryOffersTheAchievementTheOfferOrThePackByTheRecords) {
    struct Case {
        const char* name;
        int offerType;
        bool unseenAchievement;
        bool ownsProPack;
        std::vector<std::string> shown;  // of achievement, proPack, specialOffer
        int offerTypeAfter;
    };
    const Case cases[] = {
        {"an unseen achievement shows only its pop-up", 0, true, false, {"achievement"}, 0},
        {"offer count 0: the pro pack", 0, false, false, {"proPack"}, 1},
        {"offer count 1: the special offer", 1, false, false, {"specialOffer"}, 2},
        {"a pro-pack owner on an even count: nothing", 2, false, true, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::SetInt(Jov::MainMenuPanel::kOfferTypeKey, c.offerType);
        auto achievements = std::make_shared<M::ProfileAchievement>();
        auto entry = std::make_shared<M::ProfileAchievementData>();
        entry->Showed = !c.unseenAchievement;
        achievements->profileAchievementDataList->push_back(entry);
        backend->pfProfile.profileAchievement = achievements;
        backend->pfInventory.inventoryProPackList.clear();
        if (c.ownsProPack) backend->pfInventory.inventoryProPackList.emplace_back();
        heard->calls.clear();
        StartMenu();
        menu->SpecialOfferPanel = Group(&menu->gameObject(), "SpecialOffer", false);
        EnterMainMenu();
        StepSeconds(0.5);

        std::vector<std::string> shown;
        for (const char* what : {"achievement", "proPack"})
            if (heard->Count(what) > 0) shown.push_back(what);
        if (menu->SpecialOfferPanel->opacity() > 0) shown.push_back("specialOffer");
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(engine::Prefs::GetInt(Jov::MainMenuPanel::kOfferTypeKey), c.offerTypeAfter);
        EXPECT_EQ(mainMenu->proPackButton->interactable(), !c.ownsProPack);

        // Once a visit: a later entry of the same visit offers nothing more. The pop-up marked the achievement
        // seen, so after it the later entry makes the visit's one offer.
        heard->calls.clear();
        Jov::Events::UIMenu::ShowMainMenuPanel.Call();
        StepSeconds(1);
        EXPECT_EQ(heard->Count("proPack"), c.unseenAchievement ? 1 : 0);
        EXPECT_EQ(engine::Prefs::GetInt(Jov::MainMenuPanel::kOfferTypeKey), c.offerTypeAfter + (c.unseenAchievement ? 1 : 0));
    }
}

// The side buttons wait off the screen until the first entry plays them in, and the cover lifts as they start:
// in the tutorial only then, for a finished profile also at the end of the entry check. A later entry of the
// visit plays nothing again.
TEST_F(MainMenuTest, TheFirstEntryPlaysTheEntryAnimationsAndLiftsTheCoverAndALaterEntryDoesNot) {
    struct Case {
        const char* name;
        M::ProfileState state;
        int coverLiftsAtFirstEntry;
        int coverLiftsAtLaterEntry;
    };
    for (const Case& c : {Case{"tutorial", M::ProfileState::Tutorial, 1, 0}, Case{"done", M::ProfileState::Done, 2, 1}}) {
        SCOPED_TRACE(c.name);
        backend->pfProfile.profileGeneral->ProfileState = c.state;
        StartMenu();
        ASSERT_FALSE(mainMenu->anims.empty());
        const auto offset = [this] {
            return mainMenu->specialOfferButton->gameObject().Get<engine::RectTransform>()->anchorOffset().x;
        };
        const float waiting = offset();
        StepSeconds(1);
        EXPECT_EQ(offset(), waiting) << "nothing plays before the entry";
        heard->calls.clear();

        EnterMainMenu();
        StepSeconds(1);
        EXPECT_EQ(offset(), 850) << "at rest by the screen's edge";
        EXPECT_FALSE(mainMenu->isFirstShow);
        EXPECT_EQ(heard->Count("fade(false, 2)"), c.coverLiftsAtFirstEntry);

        heard->calls.clear();
        Jov::Events::UIMenu::ShowMainMenuPanel.Call();
        StepSeconds(1);
        EXPECT_EQ(offset(), 850) << "not sent back to wait again";
        EXPECT_EQ(heard->Count("fade(false, 2)"), c.coverLiftsAtLaterEntry);
    }
}

// The menu scene's own environment: its sky is switched on with the main menu, and the next drive starts at
// the hour that sky shows.
TEST_F(MainMenuTest, TheMainMenuSwitchesTheMenuSkyOnAndTheDriveStartsAtItsHour) {
    auto* game = engine::World::FindNamed("Root")->Add<Jov::GameManager>();
    game->setEnabled(false);  // its own answers to the menu's events are not under test here

    StartMenu();
    Jov::EnvironmentManagerGame* environment = Jov::EnvironmentManagerGame::Instance.get();
    ASSERT_NE(environment, nullptr);
    ASSERT_TRUE(environment->todSkyGame);
    platform::sky::Sky* sky = environment->todSkyGame.get();
    EXPECT_FALSE(sky->gameObject().activeSelf()) << "dark until the main menu shows";
    sky->Cycle.Hour = 18.5f;
    EnterMainMenu();
    EXPECT_TRUE(sky->gameObject().activeSelf());
    EXPECT_TRUE(engine::EventSystem::Test::Tap(mainMenu->driveButton->gameObject()).clicked);
    StepSeconds(0.5);
    EXPECT_NEAR(game->currentHour, 18.5f, 0.01f);
}

// The garage's readiness lets a menu truck that already stands settle on its wheels, held in place and facing
// as it does; before the truck stands it leaves the truck alone.
TEST_F(MainMenuTest, TheGaragesReadinessLetsAStandingMenuTruckSettle) {
    StartMenu();
    auto* body = NewObject("MenuTruck")->Add<engine::Rigidbody>();
    body->kinematic = true;
    body->useGravity = false;
    body->constraints = engine::kFreezeAll;
    ASSERT_TRUE(Jov::EnvironmentManagerMenu::Instance);
    Jov::EnvironmentManagerMenu::Instance->truckTransform = &body->transform();

    EnterMainMenu();  // the visit's garage signal comes before the menu truck is asked for
    EXPECT_TRUE(body->kinematic);
    EXPECT_EQ(body->constraints, engine::kFreezeAll);

    body->setVelocity({0, 0, 3});
    Jov::Events::GamePlay::GarageSpawnCompleted.Call();
    EXPECT_FALSE(body->kinematic);
    EXPECT_TRUE(body->useGravity);
    EXPECT_EQ(body->constraints, engine::kFreezePositionX | engine::kFreezePositionZ | engine::kFreezeRotationY);
    EXPECT_EQ(body->velocity(), (engine::Vector3{0, 0, 0}));
}

// Back from the shop (or the mail, the profile, the friends, a drive's choice) the menu truck is still there.
TEST_F(MainMenuTest, ReturningFromTheShopAsksForNoTruckAndFadesTheCameraCoverOutOverHalfASecond) {
    StartMenu();
    EnterMainMenu();
    heard->calls.clear();
    mainMenu->currentPanel = "shop";
    Jov::Events::UIMenu::ShowMainMenuPanel.Call();
    EXPECT_EQ(cameras->FadePanel->opacity(), 1.f);
    StepSeconds(0.25);
    EXPECT_GT(cameras->FadePanel->opacity(), 0.f);
    EXPECT_LT(cameras->FadePanel->opacity(), 1.f);
    StepSeconds(0.3);
    EXPECT_EQ(cameras->FadePanel->opacity(), 0.f);
    EXPECT_EQ(heard->Count("menuTruck"), 0);
    EXPECT_EQ(mainMenu->currentPanel, "mainMenu");
}

// A campaign running today, no day claimed yet: the daily login opens by itself 3 s after the entry check, and
// only once in a run of the game, not on the next menu visit.
TEST_F(MainMenuTest, TheDailyLoginOpensByItselfThreeSecondsAfterTheEntryOncePerRun) {
    auto content = std::make_shared<M::ContentDailyLogin>();
    content->activeDailyLoginId = "march";
    auto campaign = std::make_shared<M::DailyLogin>();
    campaign->dailyLoginId = "march";
    campaign->startTime = Stamp(2026, 3, 1);
    campaign->endTime = Stamp(2026, 3, 31);
    campaign->dailyLoginDataList->push_back(std::make_shared<M::DailyLoginData>());
    campaign->dailyLoginDataList->push_back(std::make_shared<M::DailyLoginData>());
    content->dailyLoginList->push_back(campaign);
    backend->pfContent.contentDailyLogin = content;
    backend->pfProfile.profileDailyLogin = std::make_shared<M::ProfileDailyLogin>();
    ui->uiPopupDailyLoginFirst = true;

    StartMenu();
    GiveScreensToCome();
    EnterMainMenu();
    EXPECT_TRUE(mainMenu->dailyLoginButton->gameObject().activeSelf());
    StepSeconds(2.8);
    EXPECT_EQ(heard->Count("dailyLogin"), 0);
    StepSeconds(0.4);
    EXPECT_EQ(heard->Count("dailyLogin"), 1);
    EXPECT_EQ(menu->lastPanel, "dailyLogin");

    StartMenu();
    GiveScreensToCome();
    EnterMainMenu();
    StepSeconds(4);
    EXPECT_EQ(heard->Count("dailyLogin"), 1) << "once per run";

    // Every day claimed: the button goes.
    backend->pfProfile.profileDailyLogin->DailyLoginCount = 2;
    ASSERT_TRUE(mainMenu->dailyLoginButton->gameObject().activeSelf());
    Jov::Events::PlayFab::OnDailyLoginRewardClaimed.Call();
    EXPECT_FALSE(mainMenu->dailyLoginButton->gameObject().activeSelf()) << mainMenu->gameObject().activeInHierarchy();
}

// The hints belong to exactly one menu visit each.
TEST_F(MainMenuTest, TheCustomisationHintBelongsToTheFifthVisitAndTheTalentHintToTheNinth) {
    struct Case {
        int visit;
        int customize, talent;
    };
    for (const Case& c : {Case{4, 0, 0}, Case{5, 1, 0}, Case{9, 0, 1}, Case{10, 0, 0}}) {
        engine::Prefs::SetInt(Jov::UIManagerMenu::kMainGarageOpenedKey, c.visit - 1);
        engine::Prefs::Remove(Jov::MainMenuPanel::kCustomizeDialogKey);
        engine::Prefs::Remove(Jov::MainMenuPanel::kTalentDialogKey);
        StartMenu();
        EnterMainMenu();
        EXPECT_EQ(engine::Prefs::GetInt(Jov::MainMenuPanel::kWelcomeDialogKey), 1);
        EXPECT_EQ(engine::Prefs::GetInt(Jov::MainMenuPanel::kCustomizeDialogKey), c.customize) << c.visit;
        EXPECT_EQ(engine::Prefs::GetInt(Jov::MainMenuPanel::kTalentDialogKey), c.talent) << c.visit;
    }
}

// Each button of the main menu, pressed from the main menu: where the back key then leads, and what else the
// press is known by.
TEST_F(MainMenuTest, TheMainMenusButtonsGiveTheBackKeyToTheScreenTheyOpen) {
    StartMenu();
    GiveScreensToCome();
    EnterMainMenu();
    auto* mediation = Jov::MediationManager::Instance.get();
    struct Case {
        engine::Ref<engine::Button> Jov::MainMenuPanel::*button;
        const char* lastPanel;
        const char* analytics;  // the button-click name, if any
        bool interstitial;
        bool hidesMainMenu;
        bool hidesTruckCard;
    };
    using P = Jov::MainMenuPanel;
    const Case cases[] = {
        {&P::customizeButton, "customize", nullptr, true, true, true},
        {&P::upgradeButton, "upgrade", nullptr, true, true, false},
        {&P::avatarButton, "avatar", nullptr, true, true, true},
        {&P::luckyWheelButton, "luckywheel", "luckyWheel", false, false, false},
        {&P::dailyLoginButton, "dailyLogin", "dailyLogin", false, false, false},
        {&P::watchEarnButton, "watchtoearn", nullptr, false, false, false},
        {&P::followUsButton, "followus", nullptr, false, false, false},
        {&P::proPackButton, "propack", nullptr, false, false, false},
        {&P::specialOfferButton, "mainMenu", nullptr, false, false, false},
    };
    ASSERT_TRUE(menu->performanceBarsParent);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastPanel);
        menu->lastPanel = "mainMenu";
        menu->firstLockedPanel.clear();
        menu->performanceBarsParent->SetActive(true);
        Jov::PanelActivator::ActivePanel(menu->MainMenuPanel);
        testing_support::TrackingAnalytics().ClearEvents();
        const int ads = mediation->interstitialRequests;

        (mainMenu->*c.button)->onClick.Invoke();
        EXPECT_EQ(menu->lastPanel, c.lastPanel);
        EXPECT_EQ(testing_support::ButtonClicks(),
                  c.analytics ? std::vector<std::string>{c.analytics} : std::vector<std::string>{});
        EXPECT_EQ(mediation->interstitialRequests - ads, c.interstitial ? 1 : 0);
        EXPECT_EQ(menu->MainMenuPanel->opacity() == 0.f, c.hidesMainMenu);
        EXPECT_EQ(!menu->performanceBarsParent->activeSelf(), c.hidesTruckCard);
        if (c.hidesMainMenu) {
            EXPECT_EQ(menu->firstLockedPanel, c.lastPanel);
        }
    }
    EXPECT_FALSE(menu->mainParent->activeSelf()) << "the lucky wheel and the special offer take the buttons away";
    menu->CloseSpecialOffer();
    EXPECT_TRUE(menu->mainParent->activeSelf());

    ASSERT_TRUE(menu->topBarWithProfile);
    EXPECT_FALSE(menu->topBarWithProfile->profileButton->gameObject().activeSelf()) << "the character page is open";
    menu->performanceBarsParent->SetActive(false);
    mainMenu->CloseAvatarPanel();
    EXPECT_TRUE(menu->topBarWithProfile->profileButton->gameObject().activeSelf());
    EXPECT_EQ(menu->lastPanel, "mainMenu");
    EXPECT_TRUE(menu->performanceBarsParent->activeSelf()) << "the truck card comes back with the main menu";
}

// The top bar's shop and profile buttons open their screens over the menu; the profile page's back brings the
// main menu, its buttons and the top bar back.
TEST_F(MainMenuTest, TheShopAndProfileOpenOverTheMenuAndTheProfilesBackReturnsToTheMainMenu) {
    StartMenu();
    GiveScreensToCome();
    EnterMainMenu();
    menu->OpenShop();
    EXPECT_EQ(mainMenu->currentPanel, "shop");
    EXPECT_EQ(mainMenu->lastPanel2, "shop");
    menu->OpenProfilePanel();
    EXPECT_EQ(mainMenu->currentPanel, "profile");
    EXPECT_EQ(menu->lastPanel, "profilePanel");
    EXPECT_EQ(testing_support::ButtonClicks(), (std::vector<std::string>{"topbarShop", "topbarProfile"}));

    menu->mainParent->SetActive(false);
    menu->topBarWithProfile->DisableBar();
    menu->BackToMenuFromProfile();
    EXPECT_TRUE(menu->mainParent->activeSelf());
    StepSeconds(0.55);
    EXPECT_EQ(menu->mainParent->Get<PanelGroup>()->opacity(), 1.f);
    StepSeconds(0.1);
    EXPECT_EQ(menu->topBarWithProfile->canvasG->opacity(), 1.f) << "the bar comes back with the main menu";
    EXPECT_EQ(mainMenu->currentPanel, "mainMenu");
    EXPECT_EQ(menu->lastPanel, "mainMenu");
}

// The restart to the garage: the black cover fades in, the garage's cell is reloaded and the menu truck asked
// for half a second later.
TEST_F(MainMenuTest, TheRestartToTheGarageCoversTheMenuAndAsksForTheGarageAndItsTruck) {
    StartMenu();
    EnterMainMenu();
    int garages = 0;
    struct Counter : engine::Component {
        int* count = nullptr;
        void OnGarage() { ++*count; }
    };
    auto* counter = NewObject("Counter")->Add<Counter>();
    counter->count = &garages;
    Jov::Events::UIMenu::BackToGarage += {counter, &Counter::OnGarage};
    heard->calls.clear();

    mainMenu->backToGarageButton->onClick.Invoke();
    EXPECT_FALSE(mainMenu->backToGarageButton->gameObject().activeSelf());
    EXPECT_TRUE(mainMenu->restartFade->gameObject().activeSelf());
    StepSeconds(0.45);
    EXPECT_EQ(garages, 0);
    EXPECT_GT(mainMenu->restartFade->opacity(), 0.8f);
    StepSeconds(0.1);
    EXPECT_EQ(garages, 1);
    EXPECT_EQ(heard->Count("menuTruck"), 1);
    EXPECT_FALSE(mainMenu->restartFade->gameObject().activeSelf());
    Jov::Events::UIMenu::BackToGarage -= {counter, &Counter::OnGarage};
}

// In the tutorial's garage step the main menu stays out: the screen shown only fades away.
TEST_F(MainMenuTest, TheTutorialsGarageStepKeepsTheMainMenuOut) {
    auto* tutorial = engine::World::FindNamed("Root")->Add<Jov::TutorialManager>();
    tutorial->currentTutorialLocalState = Jov::TutorialLocalState::GarageCreated;
    backend->pfProfile.profileGeneral->ProfileState = M::ProfileState::Tutorial;
    StartMenu();
    Jov::Events::JovScene::SceneGridCurrentActivated.Call();
    StepSeconds(1);
    EXPECT_NE(menu->activeCanvasGroup, menu->MainMenuPanel);

    tutorial->currentTutorialLocalState = Jov::TutorialLocalState::SelectMission;
    Jov::Events::UIMenu::ShowMainMenuPanelTweenCompleted.Call();
    EXPECT_TRUE(StepUntil([this] { return MainMenuShown(); }));
}

// The switch fades the shown screen out, then the next in, each over 0.2 s of real time; the overlay fades in
// over the screen under it, which stays, and a later switch fades out only the overlay.
TEST_F(MainMenuTest, TheSwitchAndTheOverlayBringTheirScreensInAsTheMenuAsks) {
    StartMenu();
    auto* settings = Group(&menu->gameObject(), "Settings", false);
    auto* modes = Group(&menu->gameObject(), "ModeSelection", false);
    menu->SettingsRootPanel = settings;
    menu->ModeSelectionPanel = modes;

    Jov::Events::UIMenu::ShowModeSelectionPanel.Call();  // the first switch: nothing is shown yet
    StepSeconds(0.21);
    EXPECT_EQ(modes->opacity(), 1.f);
    EXPECT_EQ(heard->calls.back(), "culling(false)");

    heard->calls.clear();
    Jov::Events::UIMenu::ShowSettingsPanel.Call();
    StepSeconds(0.21);
    EXPECT_EQ(settings->opacity(), 1.f);
    EXPECT_EQ(modes->opacity(), 1.f) << "the overlay leaves the screen under it";
    EXPECT_EQ(heard->Count("culling(false)") + heard->Count("culling(true)"), 0);

    Jov::Events::UIMenu::ShowShowroomPanel.Call();
    StepSeconds(0.21);
    EXPECT_EQ(settings->opacity(), 0.f);
    EXPECT_EQ(modes->opacity(), 1.f) << "only the overlay was the shown screen";

    // The switch runs on real time, also while the game is paused.
    engine::Time::setTimeScale(0);
    Jov::Events::UIMenu::ShowSettingsPanel.Call();
    Jov::Events::UIMenu::ShowModeSelectionPanel.Call();
    StepSeconds(0.5);
    EXPECT_EQ(menu->activeCanvasGroup, menu->ModeSelectionPanel);
    engine::Time::setTimeScale(1);
}

TEST_F(MainMenuTest, AProPackOwnerSeesNoVipButtonsAndThePackButtonTakesNoPressOnceBought) {
    auto* vip = NewObject("VipButton");
    engine::World::KeepAcrossLoads(vip);
    StartMenu();
    EXPECT_TRUE(mainMenu->proPackButton->interactable());
    backend->pfInventory.inventoryProPackList.emplace_back();
    Jov::Events::UIMenu::ProPackBought.Call();
    EXPECT_FALSE(mainMenu->proPackButton->interactable());

    // The next visit starts without the VIP buttons.
    Jov::UIManagerMenu* before = menu;
    LoadScene(content::kMenuScene, [vip](engine::Scene& scene) {
        content::BuildMenuScene(scene);
        for (GameObject* root : scene.RootObjects())
            if (auto* manager = root->Get<Jov::UIManagerMenu>()) manager->vipButtons = {vip};
    });
    Step();
    ASSERT_NE(Jov::UIManagerMenu::Instance.get(), before);
    EXPECT_FALSE(vip->activeSelf());
}

TEST_F(MainMenuTest, TheGameTypeScreenStartsAFreeDriveOpensTheMissionsOrGoesBackToTheMainMenu) {
    StartMenu();
    EnterMainMenu();
    auto* screen = engine::World::FindFirst<Jov::GameTypeSelectionPanel>();
    ASSERT_NE(screen, nullptr);
    Jov::Events::UIMenu::ShowGameTypeSelectionPanel.Call();
    ASSERT_TRUE(StepUntil([&] { return menu->ShowGameTypeSelectionPanel->interactable(); }));
    EXPECT_FALSE(cameras->mainCamera) << "no main camera in this fixture";

    struct Case {
        engine::Ref<engine::Button> Jov::GameTypeSelectionPanel::*button;
        std::vector<std::string> raised;
    };
    for (const Case& c : {Case{&Jov::GameTypeSelectionPanel::FreeDriveBtn, {"select(FreeDrive)", "start"}},
                          Case{&Jov::GameTypeSelectionPanel::backButton, {"mainMenu"}}}) {
        heard->calls.clear();
        (screen->*c.button)->onClick.Invoke();
        std::vector<std::string> raised;
        for (const std::string& call : heard->calls)
            if (call == "select(FreeDrive)" || call == "start" || call == "mainMenu") raised.push_back(call);
        EXPECT_EQ(raised, c.raised);
    }
    // Off and on again: one press, one drive.
    screen->gameObject().SetActive(false);
    screen->gameObject().SetActive(true);
    heard->calls.clear();
    screen->FreeDriveBtn->onClick.Invoke();
    EXPECT_EQ(heard->Count("start"), 1);
}

// The menu is offline, and its truck stands with its head and rear lamps lit once the main menu comes in.
TEST_F(MainMenuTest, TheMenuEndsAnOnlineSessionAndLightsTheMenuTrucksLamps) {
    using TorvenNet_::Management::General::NetworkManager;
    GameObject* root = engine::World::FindNamed("Root");
    auto* network = GameObject::Create("Network", root)->Add<NetworkManager>();
    network->IsConnected = true;
    auto* spawner = root->Add<Jov::SpawnManager>();
    auto* truck = NewObject("MenuTruck")->Add<Jov::VehicleController>();
    engine::World::KeepAcrossLoads(&truck->gameObject());
    auto* lights = truck->gameObject().Add<Jov::LightsController>();
    const auto lamp = [&truck](const char* name) {
        GameObject* object = GameObject::Create(name, &truck->gameObject());
        object->SetActive(false);
        return object->Add<Jov::LensFlareSpawner>();
    };
    lights->frontLights = lamp(Jov::LensFlareSpawner::kFrontLights);
    lights->brakeLights = lamp(Jov::LensFlareSpawner::kBrakeLights);
    truck->lightsController = lights;
    spawner->currentTruckPool->RCC = truck;

    StartMenu();
    EXPECT_FALSE(network->IsConnected);
    EnterMainMenu();
    EXPECT_TRUE(lights->frontLights->gameObject().activeSelf());
    EXPECT_TRUE(lights->brakeLights->gameObject().activeSelf());
}

// The orbit around the menu truck with a scripted finger (the first touch, also the primary pointer).
class MainMenuOrbitTest : public MainMenuTest {
protected:
    MainMenuOrbitTest() {
        GameObject* root = engine::World::FindNamed("Root");
        auto* camera = GameObject::Create("MainCamera", root)->Add<engine::Camera>();
        cameras->mainCamera = camera;
        cameras->currentCameraPool->jovCameraType = Jov::JovCameraType::CinematicMenu;
        spawner = root->Add<Jov::SpawnManager>();
        truck = NewObject("MenuTruck")->Add<Jov::VehicleController>();
        engine::World::KeepAcrossLoads(&truck->gameObject());
        spawner->currentTruckPool->RCC = truck;
    }
    void SetUp() override {
        StartMenu();
        EnterMainMenu();
        cameras->FadePanel->setOpacity(0);  // as the menu truck's camera rig leaves it
        Step();
    }
    void Press(engine::Vector2 at) {
        engine::Input::Test::SetTouches({engine::Touch{0, at, {}, engine::TouchPhase::Began}});
        engine::Input::Test::PressPointer(at);
        Step();
    }
    void MoveTo(engine::Vector2 at) {
        engine::Input::Test::SetTouches({engine::Touch{0, at, {}, engine::TouchPhase::Moved}});
        engine::Input::Test::MovePointer(at);
        Step();
    }
    void Release() {
        engine::Input::Test::SetTouches({});
        engine::Input::Test::ReleasePointer();
        Step();
    }
    engine::Vector2 DriveButtonCentre() const {
        return mainMenu->driveButton->gameObject().Get<engine::RectTransform>()->ScreenRect().center();
    }

    static constexpr engine::Vector2 kOpenView{960, 540};
    Jov::SpawnManager* spawner = nullptr;
    Jov::VehicleController* truck = nullptr;
};

TEST_F(MainMenuOrbitTest, APressOverAButtonOrUnderTheFadePanelNeverStartsTheOrbit) {
    EXPECT_FLOAT_EQ(truck->steerInput, -0.5f) << "the menu truck stands with its wheels turned";
    Press(DriveButtonCentre());
    Release();
    EXPECT_FALSE(mainMenu->startRotate);

    cameras->FadePanel->setOpacity(0.5f);
    Press(kOpenView);
    Release();
    EXPECT_FALSE(mainMenu->startRotate);
    EXPECT_FALSE(cameras->menuOrbitActive);
}

// The driver page's avatar camera, active over the menu's cinematic view, keeps the orbit from starting.
TEST_F(MainMenuOrbitTest, WhileTheAvatarCameraIsActiveAPressNeverStartsTheOrbit) {
    cameras->IsAvatarCameraActive = true;
    Press(kOpenView);
    Release();
    EXPECT_FALSE(mainMenu->startRotate);
    EXPECT_FALSE(cameras->menuOrbitActive);

    cameras->IsAvatarCameraActive = false;
    Press(kOpenView);
    EXPECT_TRUE(mainMenu->startRotate);
}

TEST_F(MainMenuOrbitTest, ADragTurnsTheCameraWithinThePitchLimitsAndTheRigTakesOverAfterFiveIdleSeconds) {
    Press(kOpenView);
    ASSERT_TRUE(mainMenu->startRotate);
    EXPECT_TRUE(cameras->menuOrbitActive);
    EXPECT_FLOAT_EQ(mainMenu->yRotate, 4);
    const float yaw = mainMenu->xRotate;

    MoveTo({kOpenView.x + 40, kOpenView.y});
    EXPECT_FLOAT_EQ(mainMenu->xRotate, yaw + 40 * 250 * 0.005f);
    MoveTo({kOpenView.x + 40, kOpenView.y - 200});  // down the screen tilts the camera up, to at most 60
    EXPECT_FLOAT_EQ(mainMenu->yRotate, 60);
    MoveTo({kOpenView.x + 40, kOpenView.y + 400});
    EXPECT_FLOAT_EQ(mainMenu->yRotate, 2);
    Release();
    StepSeconds(0.5);
    const engine::Vector3 centre{0, 1.6f, 0};
    EXPECT_NEAR((cameras->mainCamera->transform().position() - centre).Magnitude(), mainMenu->cameraDistance, 1e-3)
        << "the camera circles the truck at its distance";

    StepSeconds(4.4);
    EXPECT_TRUE(mainMenu->startRotate) << "5 s after the last touch";
    StepSeconds(0.2);
    EXPECT_FALSE(mainMenu->startRotate);
    EXPECT_FALSE(cameras->menuOrbitActive);
}

}  // namespace
