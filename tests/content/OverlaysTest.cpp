/*
 * Raises the game's error, waiting, connection and scene-load events in a loaded start-up scene
 * and checks what the player would then see and be able to press. The fixture loads the scene,
 * adds a listener and a menu manager, runs a few frames and only then looks up the components the
 * tests share. A test raises an event, steps time past the fades, and reads panel opacity, texts
 * or the listener's record. Presses go through the event system, so a panel that no longer takes
 * input refuses them. Setting the time scale to 0 separates what runs on real time from what runs
 * on game time.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/Content.h"
#include "content/LocalizationTables.h"
#include "core/events/groups/Connection.h"
#include "core/events/groups/Error.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/UIMenu.h"
#include "core/splash/ConnectionStatus.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "engine/localization/LocalizationContent.h"
#include "models/economy/JovCurrency.h"
#include "models/profile/ProfileGeneral.h"
#include "platform/backend/sdk/PlayFabError.h"
#include "support/EngineTest.h"
#include "ui/framework/ErrorPanelTextYesNo.h"
#include "ui/framework/ErrorRootPanel.h"
#include "ui/framework/JovPanel.h"
#include "ui/framework/UIManagerErrorInfo.h"
#include "world/JovSceneType.h"
#include "ui/framework/WaitingPanel.h"
#include "ui/framework/WaitingRootPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using engine::PanelGroup;

// What the error dialogs' buttons reach: the closes and the shop tabs, each noting how often the shop screen
// had been told to show by then, so the order of a yes action shows.
class Heard : public engine::Component {
public:
    std::vector<std::string> calls;
    // Running total that clearing calls does not reset, so a test that goes through several rows
    // compares it with the value it had before the press.
    int shops = 0;
    // The same three events are dropped in OnDisabled under the same object and method pairs, so
    // the component listens just while it is enabled.
    void OnEnabled() override {
        Jov::Events::Error::HideEventCanvas += {this, &Heard::OnClose};
        Jov::Events::UIMenu::SetCashPanelToggle += {this, &Heard::OnCash};
        Jov::Events::UIMenu::ShowShopPanel += {this, &Heard::OnShop};
    }
    void OnDisabled() override {
        Jov::Events::Error::HideEventCanvas -= {this, &Heard::OnClose};
        Jov::Events::UIMenu::SetCashPanelToggle -= {this, &Heard::OnCash};
        Jov::Events::UIMenu::ShowShopPanel -= {this, &Heard::OnShop};
    }
    // Matches the whole entry, shop count included, so "close after 0 shop" and "close after 1
    // shop" are counted apart.
    int Count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }

private:
    void OnClose() { calls.push_back("close after " + std::to_string(shops) + " shop"); }
    void OnCash() { calls.push_back("cash tab after " + std::to_string(shops) + " shop"); }
    // Counts without adding an entry, so calls.size() is the number of closes and tab choices
    // alone.
    void OnShop() { ++shops; }
};

// The start-up scene without a backend service, and a menu manager standing in for the menu scene's. A sign-in
// would fail at once here, so a sign-in's cover is raised by the backend client's own full-show event.
class OverlaysTest : public testing_support::EngineTest {
protected:
    OverlaysTest() {
        content::RegisterAll();
        engine::Scenes::Load(content::kStartupScene);
        Step();
        GameObject* listener = NewObject("Heard");
        engine::World::KeepAcrossLoads(listener);
        heard = listener->Add<Heard>();
        menu = NewObject("Menu")->Add<Jov::UIManagerMenu>();
        // A stand-in for the shop screen still to come: without one, opening the shop does nothing.
        menu->shopPanelNew = NewObject("ShopPanel");
        // These frames run before the lookups below, so the loaded scene and the objects added
        // here are in place when the pointers are taken.
        Step(2);
        errors = Jov::UIManagerErrorInfo::Instance.get();
        router = engine::World::FindFirst<Jov::ErrorRootPanel>();
        question = engine::World::FindFirst<Jov::ErrorPanelTextYesNo>();
        waiting = engine::World::FindFirst<Jov::WaitingRootPanel>();
    }

    // Reads the expected text by key, so a new wording needs no change in the tests, while a
    // dialog that shows another message still fails.
    static std::string English(const std::string& key) {
        return engine::LocalizationContent::Table(content::kStringTable, "en")->at(key);
    }

    PanelGroup& Group(Jov::ErrorDialogKind kind) const { return *router->GroupOf(kind); }
    // Fully faded in and usable. A panel halfway through its fade does not count, nor does a
    // visible one that takes no input, so a false result does not prove that the panel is
    // invisible; tests that need that compare the opacity with 0.
    bool Shown(const PanelGroup& group) const {
        return group.opacity() >= 1 && group.interactable() && group.blocksInput();
    }
    // A press where the player would make it: true when the button took it.
    static bool Tap(const engine::Ref<engine::Button>& button) {
        // Both halves matter: the object that received the press must be the button itself, and
        // the press must have ended in a click. If something else takes the press, the result is
        // false.
        const auto press = engine::EventSystem::Test::Tap(button->gameObject());
        return press.pressed.get() == &button->gameObject() && press.clicked;
    }
    // Finds the dialog and its text by their object names, so these names in the scene have to
    // stay as the tests spell them. Description works the same way.
    std::string Header(const char* dialog) const {
        return engine::World::FindNamed(dialog)->ChildNamed("HeaderText")->Get<engine::Text>()->text();
    }
    std::string Description(const char* dialog) const {
        return engine::World::FindNamed(dialog)->ChildNamed("ExplanationText")->Get<engine::Text>()->text();
    }
    // Creates the general profile record if there is none yet, then sets the state. Tests call it
    // before raising a waiting event, because the overlay decides by this state: with None, a
    // close event leaves the cover up.
    void SetTutorialState(M::TutorialState state) {
        auto& general = Jov::PlayFabManager::Instance->pfProfile.profileGeneral;
        if (!general) general = std::make_shared<M::ProfileGeneral>();
        general->TutorialState = state;
    }
    bool CloseButtonShown() const { return waiting->closeButton->gameObject().activeSelf(); }
    bool WaitingShown() const { return waiting->waitingPanelFull->IsActive(); }

    // Plain pointers that own nothing. They are taken once in the constructor and stay valid only
    // as long as the objects they point to.
    Heard* heard = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    Jov::UIManagerErrorInfo* errors = nullptr;
    Jov::ErrorRootPanel* router = nullptr;
    Jov::ErrorPanelTextYesNo* question = nullptr;
    Jov::WaitingRootPanel* waiting = nullptr;
};

using Kind = Jov::ErrorDialogKind;

TEST_F(OverlaysTest, TheShowroomCashRowFadesTheRootInPopsItsDialogAndItsYesClosesOpensTheShopAndPicksCash) {
    Jov::Events::UIMenu::ShowErrorShowroomBuyYourselfCash.Call();
    PanelGroup& root = *errors->ErrorRootPanel;
    // A tenth of a second lands inside the root's fade, so an opacity strictly between 0 and 1
    // proves that it is animated. The next 0.4 s, half a second in all, must finish both the fade
    // and the dialog's pop-in.
    StepSeconds(0.1);
    EXPECT_GT(root.opacity(), 0.f);
    EXPECT_LT(root.opacity(), 1.f);
    StepSeconds(0.4);
    EXPECT_TRUE(Shown(root));
    EXPECT_TRUE(Shown(Group(Kind::TextYesNo)));
    EXPECT_FALSE(Shown(Group(Kind::TextButton)));
    EXPECT_EQ(Header("ErrorPanelTextYesNo"), English("insufficient_balance_error_header"));
    EXPECT_EQ(Description("ErrorPanelTextYesNo"), English("insufficient_cash_truck_for_yourself_error_description"));

    ASSERT_TRUE(Tap(question->yesButton));
    // The counts give the order: the close was noted with 0 shop events and the tab with 1, so the
    // action ran as close, shop, tab. A tab picked before the shop opened would read "cash tab
    // after 0 shop".
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"close after 0 shop", "cash tab after 1 shop"}));
    StepSeconds(0.5);
    EXPECT_FALSE(Tap(question->yesButton)) << "the closed root takes no second press";
    // Had the second press run the action again, its close would have been noted with the shop
    // count already at 1.
    EXPECT_EQ(heard->Count("close after 1 shop"), 0);
    EXPECT_EQ(heard->shops, 1);
    EXPECT_EQ(root.opacity(), 0.f);
}

// A row never inherits what the dialog did for the row before it, and showing a row again does not stack
// its action up.
TEST_F(OverlaysTest, EachYesNoRowShowsItsOwnTextsAndRunsOnlyItsOwnAction) {
    // The rows are raised one after another into the same dialog; header, description and shops
    // describe the last of them. shops is how many shop events a single press on yes must cause.
    struct Case {
        const char* name;
        std::vector<Jov::Event<>*> rows;
        const char* header;
        const char* description;
        int shops;
    };
    namespace Menu = Jov::Events::UIMenu;
    // In the first case an action left over from the cash row would give 1 shop event instead of
    // 0. In the second, stacked actions would give 2 instead of 1. In the third, a tab choice left
    // from the row before would add an entry to calls.
    const Case cases[] = {
        {"the VIP fill after the cash row", {&Menu::ShowErrorShowroomBuyYourselfCash, &Menu::ShowErrorVipFill},
         "vip_fill_error_header", "vip_fill_error_description", 0},
        {"the career lock twice", {&Menu::ShowErrorCareerLockIcon, &Menu::ShowErrorCareerLockIcon},
         "requirement_error_header", "truck_for_career_error_description", 1},
        {"the truck count after the diamond shop row", {&Menu::ShowErrorShopAllItemsDiamond, &Menu::ShowErrorMyTruckCount},
         "requirement_error_header", "my_truck_count_error_description", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int shopsBefore = heard->shops;
        heard->calls.clear();
        for (Jov::Event<>* row : c.rows) {
            row->Call();
            // Lets each row finish appearing before the next one is raised or yes is pressed.
            StepSeconds(0.6);
        }
        EXPECT_EQ(Header("ErrorPanelTextYesNo"), English(c.header));
        EXPECT_EQ(Description("ErrorPanelTextYesNo"), English(c.description));
        ASSERT_TRUE(Tap(question->yesButton));
        EXPECT_EQ(heard->shops - shopsBefore, c.shops);
        EXPECT_EQ(heard->calls.size(), 1u) << "one close, no shop tab";
        StepSeconds(2.1);  // the guarded yes is armed again
    }
}

TEST_F(OverlaysTest, AnErrorWhilePausedShowsTheRootAtOnceAndPopsTheDialogInOnlyOnceTheGameResumes) {
    engine::Time::setTimeScale(0);
    Jov::Events::UIMenu::ShowErrorRoomFull.Call();
    // StepSeconds still moves real time with the scale at 0, so a quarter of a second is enough
    // for the root while the dialog stays at opacity 0.
    StepSeconds(0.25);
    EXPECT_TRUE(Shown(*errors->ErrorRootPanel)) << "the root fades on real time";
    EXPECT_EQ(Group(Kind::TextButton).opacity(), 0.f) << "the pop-in waits for game time";
    // A whole further second of real time must not bring the dialog in; it takes the 0.45 s after
    // the scale is back at 1.
    StepSeconds(1);
    EXPECT_FALSE(Shown(Group(Kind::TextButton)));
    engine::Time::setTimeScale(1);
    StepSeconds(0.45);
    EXPECT_TRUE(Shown(Group(Kind::TextButton)));
}

TEST_F(OverlaysTest, ABackendFailureShowsTheGenericDialogEndsTheWaitingCoverAndLogsCodeAndMessageOnly) {
    SetTutorialState(M::TutorialState::None);  // a sign-in: close events would be ignored
    Jov::Events::PlayFab::WaitingProcessFull.Call();
    platform::backend::PlayFabError error;
    error.ErrorName = "InsufficientFunds";
    error.ErrorCode = platform::backend::PlayFabErrorCode::InsufficientFunds;
    error.ErrorMessage = "not enough cash";
    // Carries an identifier that must stay out of the log; the last check searches for one of its
    // words.
    error.CustomData = "storeId store_truck";
    // In state None a waiting close event would leave the cover up, so its disappearance has to
    // come from the error handling itself.
    Jov::Events::PlayFab::OnPlayFabError.Call(error);
    StepSeconds(0.6);
    EXPECT_TRUE(Shown(Group(Kind::TextButton)));
    EXPECT_FALSE(WaitingShown()) << "the dialog is not left under the cover";
    EXPECT_EQ(Header("ErrorPanelTextButton"), English("something_went_wrong_header_key"));
    EXPECT_EQ(Description("ErrorPanelTextButton"), English("something_went_wrong_description_key"));
    EXPECT_TRUE(log().Contains("OnPlayFabError: InsufficientFunds (1013): not enough cash"));
    EXPECT_FALSE(log().Contains("storeId"));
}

TEST_F(OverlaysTest, ClosingADialogHidesTheConnectionNoticeWhileStillOfflineAndTheNextChangeShowsItAgain) {
    Jov::Events::Connection::OnConnectionStatusChanged.Call(Jov::ConnectionStatus::NotReachable);
    EXPECT_TRUE(errors->connectionFailedPanel->activeSelf());
    Jov::Events::UIMenu::ShowErrorPasswordWrong.Call();
    StepSeconds(0.6);
    auto* dialog = engine::World::FindNamed("ErrorPanelTextButton");
    ASSERT_TRUE(Tap(dialog->ChildNamed("ExitButton")->Get<engine::Button>()));
    // The exit button's close takes the connection notice down too, although no new status has
    // arrived.
    EXPECT_FALSE(errors->connectionFailedPanel->activeSelf());
    // Sends the same status again: the notice answers each event and does not wait for a value
    // that differs from the last one.
    Jov::Events::Connection::OnConnectionStatusChanged.Call(Jov::ConnectionStatus::NotReachable);
    EXPECT_TRUE(errors->connectionFailedPanel->activeSelf());
}

// The waiting overlay's close button, by the profile state and what was started.
TEST_F(OverlaysTest, TheWaitingCloseButtonComesAfterItsDelayFromTheLastFullShow) {
    struct Case {
        const char* name;
        std::function<void()> start;
        double repeatAfter;  // a second full show this many seconds later; 0 for none
        double shownAfter;   // seconds from the first show
    };
    // The first case captures this by reference, so it has to live as long as the table of cases.
    M::JovCurrency cash;
    cash.CurrencyCode = M::CurrencyCode::RM;  // paid through the store: the backend client leaves it alone
    const Case cases[] = {
        {"a shop purchase", [&] { Jov::Events::UIMenu::ShopPurchaseCash.Call("cash_pack", cash); }, 0, 60},
        {"a truck upgrade", [] { Jov::Events::UIMenu::MyTrucksEngineUpgrade.Call(); }, 0, 30},
        {"two shows 20 s apart", [] { Jov::Events::UIMenu::MyTrucksEngineUpgrade.Call(); }, 20, 50},
    };
    SetTutorialState(M::TutorialState::Done);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        EXPECT_TRUE(WaitingShown());
        if (c.repeatAfter > 0) {
            StepSeconds(c.repeatAfter);
            c.start();
        }
        // Stops 0.2 s before the button is due, and the next 0.4 s crosses that moment. For the
        // two shows, 50 - 20 - 0.2 = 29.8 s after the second one, which is 49.8 s after the first;
        // a delay still counted from the first show would have brought the button at 30 s.
        StepSeconds(c.shownAfter - c.repeatAfter - 0.2);
        EXPECT_FALSE(CloseButtonShown());
        StepSeconds(0.4);
        EXPECT_TRUE(CloseButtonShown());
        // The press also hides the overlay again, so the next case starts from a hidden cover.
        ASSERT_TRUE(Tap(waiting->closeButton));
        EXPECT_FALSE(WaitingShown());
    }
}

TEST_F(OverlaysTest, AWaitingCloseEventHidesOnlyOnceTheProfileHasBeenRead) {
    SetTutorialState(M::TutorialState::None);
    Jov::Events::PlayFab::WaitingProcessFull.Call();
    Jov::Events::PlayFab::WaitingProcessClose.Call(true);
    EXPECT_TRUE(WaitingShown());
    // The event and its argument stay the same as before; the changed state alone lets the close
    // through.
    SetTutorialState(M::TutorialState::Create);
    Jov::Events::PlayFab::WaitingProcessClose.Call(true);
    EXPECT_FALSE(WaitingShown());
}

TEST_F(OverlaysTest, ASignInThatNeverAnswersOffersItsCloseButtonAfterAMinuteOfRealTime) {
    SetTutorialState(M::TutorialState::None);
    engine::Time::setTimeScale(0);  // the escape counts real time
    Jov::Events::PlayFab::WaitingProcessFull.Call();
    // 59.8 s and then 0.4 s more put the checks on either side of the 60 s mark.
    StepSeconds(59.8);
    EXPECT_FALSE(CloseButtonShown());
    StepSeconds(0.4);
    ASSERT_TRUE(CloseButtonShown());
    ASSERT_TRUE(Tap(waiting->closeButton));
    EXPECT_FALSE(WaitingShown()) << "the login screen can be used again";
}

TEST_F(OverlaysTest, AFullShowOrACloseEventEndsTheSignInTimeOut) {
    SetTutorialState(M::TutorialState::None);
    Jov::Events::PlayFab::WaitingProcessFull.Call();
    StepSeconds(30);
    Jov::Events::PlayFab::WaitingProcessFull.Call();
    // By now 70 s have passed since the first show but only 40 s since the second, so a timer left
    // from the first would already have brought the button.
    StepSeconds(40);
    EXPECT_FALSE(CloseButtonShown()) << "the second show counts from its own start";
    // Stops the time-out without hiding the cover, since the state is still None. The 30 s that
    // follow make 70 s since the second show, past the minute, and still no button may appear.
    Jov::Events::PlayFab::WaitingProcessClose.Call(false);
    StepSeconds(30);
    EXPECT_FALSE(CloseButtonShown());
    EXPECT_TRUE(WaitingShown());
}

TEST_F(OverlaysTest, TheSpinnerTurnsClockwiseOnGameTimeAlsoWhileHiddenAndStandsStillWhilePaused) {
    auto& spinner = static_cast<Jov::WaitingPanel&>(*waiting->waitingPanelFull);
    engine::Transform& circle = *spinner.CircleTransform;
    // No full show has been raised in this test, so the spinner is read while its cover is hidden.
    const float before = circle.localEulerAngles().z;
    StepSeconds(0.25);
    const float turned = circle.localEulerAngles().z;
    // Clockwise means z falls, so the change plus speed times time should be 0, give or take whole
    // turns. With a speed of 200, z would go from 20 to 330: 330 - 20 + 50 = 360, which the
    // remainder folds to 0. Without it, a wrap past 0 would fail the test.
    EXPECT_NEAR(std::remainder(turned - before + spinner.AnimationSpeed * 0.25f, 360.f), 0.f, 6.f);
    engine::Time::setTimeScale(0);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(circle.localEulerAngles().z, turned);
}

TEST_F(OverlaysTest, ASceneLoadStartCoversTheScreenAtOnceAndDropsTheErrorRoot) {
    Jov::Events::UIMenu::ShowErrorRoomFull.Call();
    StepSeconds(0.6);
    Jov::Events::JovScene::SceneLoadStarted.Call(Jov::JovSceneType::MenuScene, {});
    // No frame is stepped after the event, so the cover must be complete within the call. The
    // error root must stop taking input just as soon, but has 0.3 s to fade out.
    EXPECT_TRUE(Shown(*errors->FadePanel));
    EXPECT_FALSE(errors->ErrorRootPanel->blocksInput());
    StepSeconds(0.3);
    EXPECT_EQ(errors->ErrorRootPanel->opacity(), 0.f);
}

}  // namespace
