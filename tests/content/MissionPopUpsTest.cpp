/*
 * Taps through the parking choice and the give-up pop-ups as the real scene builders lay them out,
 * and checks which events come out and in what order. A recorder component turns each announcement
 * into a short string, so a whole exchange can be compared as one list. Every fixture first puts
 * its long-lived objects on a root kept across loads, then loads the scene, then shows the panel
 * under test, because a tap only works on a panel that takes input. Video results and placement
 * news come in the other way, as events the tests call themselves.
 */
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Mediation.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "gameplay/MissionManager.h"
#include "models/profile/AdPlacementData.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/TravelScreens.h"
#include "content/support/MenuCanvas.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/ContinueMissionPopUpPanel.h"
#include "ui/menu/FastTravelAbortMissionPopUpPanel.h"
#include "ui/menu/FastTravelOnTruckPanel.h"
#include "ui/menu/TravelDeliveryPanel.h"

namespace mission_pop_ups_test {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using testing_support::Tap;
using engine::PanelGroup;
using Parkmode = Jov::TravelDeliveryPanel::Parkmode;

// What the parking panel and the give-up pop-ups announce, in order.
class DriveEnd : public engine::Component {
public:
    std::vector<std::string> calls;

    // Linking on enable and unlinking on disable keeps one link per event, so a string appears
    // once for each announcement. The mode is written as its number and the give-up with its
    // rewarded flag, which lets the expected lists tell the variants apart.
    void OnEnabled() override {
        hooks.AddLinked(this, Jov::Events::UIGamePlay::ShowGamePlayPanel, [this] { calls.push_back("GamePlayPanel"); });
        hooks.AddLinked(this, Jov::Events::UIGamePlay::ParkModeChanged,
                        [this](Parkmode mode) { calls.push_back("ParkMode " + std::to_string(static_cast<int>(mode))); });
        hooks.AddLinked(this, Jov::Events::GamePlay::TransferTruckTrailerDropPoint, [this] { calls.push_back("Transfer"); });
        hooks.AddLinked(this, Jov::Events::UIMenu::CancelContinueMission,
                        [this](bool rewarded) { calls.push_back(rewarded ? "Cancel rewarded" : "Cancel"); });
    }
    void OnDisabled() override { hooks.RemoveAll(); }

private:
    Jov::EventHooks hooks;
};

// All three must hold: a group still fading in, or one that is visible but takes no input, does
// not count as shown.
bool Shown(const PanelGroup& group) { return group.opacity() >= 1 && group.interactable() && group.blocksInput(); }

// The parking choice as the game scene lays it out, on a shown screen of its own canvas.
class TravelDeliveryPanelTest : public testing_support::EngineTest {
protected:
    TravelDeliveryPanelTest() {
        GameObject* root = NewObject("Managers");
        // The managers are made before the scene is loaded, so their root must be kept across
        // loads. Without this the pointers to the manager and the recorder would not outlive the
        // next call.
        engine::World::KeepAcrossLoads(root);
        missions = root->Add<Jov::MissionManager>();
        heard = root->Add<DriveEnd>();
        LoadScene("TravelDelivery", [this](engine::Scene& scene) {
            GameObject* canvas = scene.CreateRoot("GamePlayCanvas");
            canvas->Add<engine::Canvas>();
            canvas->Add<engine::RectTransform>();
            screen = content::menu_widgets::HiddenScreen("TravelDeliveryPanel", canvas);
            content::BuildTravelDeliveryPanel(screen);
        });
        panel = screen->Get<Jov::TravelDeliveryPanel>();
        // The screen is built hidden, so it has to be activated before any button on it can be
        // tapped.
        Jov::PanelActivator::ActivePanel(screen->Get<PanelGroup>());
        Step();
    }
    static bool Active(const engine::Ref<engine::Image>& image) { return image->gameObject().activeSelf(); }

    Jov::MissionManager* missions = nullptr;
    DriveEnd* heard = nullptr;
    GameObject* screen = nullptr;
    Jov::TravelDeliveryPanel* panel = nullptr;
};

TEST_F(TravelDeliveryPanelTest, EachChoiceIsAnnouncedWithItsNumberAndOnlySkipMovesTheDropPoint) {
    const struct {
        // A pointer to member lets the table name a button of the panel without needing the panel
        // object itself; it is resolved against the live panel in the loop.
        engine::Ref<engine::Button> Jov::TravelDeliveryPanel::*button;
        Parkmode mode;
        std::vector<std::string> saved;
    } cases[] = {
        {&Jov::TravelDeliveryPanel::skipParkingButton, Parkmode::skipParking, {"GamePlayPanel", "ParkMode 0", "Transfer"}},
        {&Jov::TravelDeliveryPanel::reverseParkingButton, Parkmode::reverseParking, {"GamePlayPanel", "ParkMode 1"}},
        {&Jov::TravelDeliveryPanel::perpendicularParkingButton, Parkmode::perpendicularParking,
         {"GamePlayPanel", "ParkMode 2"}},
    };
    for (const auto& c : cases) {
        // Cleared before the choice is tapped, not before the save, so the list compared at the
        // end also proves that choosing alone announces nothing. For the reverse choice it holds
        // one "ParkMode 1", which comes from the continue button.
        heard->calls.clear();
        ASSERT_TRUE(Tap(panel->*c.button));
        EXPECT_EQ(missions->tmpparkmode, c.mode) << "the mission manager is told at once";
        // Exactly one of the three active images may be on after each tap, so the image of the
        // choice before has to go off as well.
        EXPECT_EQ(Active(panel->skipParkingActiveImage), c.mode == Parkmode::skipParking);
        EXPECT_EQ(Active(panel->reverseParkingActiveImage), c.mode == Parkmode::reverseParking);
        EXPECT_EQ(Active(panel->perpendicularParkingActiveImage), c.mode == Parkmode::perpendicularParking);
        ASSERT_TRUE(Tap(panel->continueButton));
        EXPECT_EQ(heard->calls, c.saved);
    }
}

TEST_F(TravelDeliveryPanelTest, CloseAndContinueBothSaveEachTimeAndAReEnabledPanelRunsAClickOnce) {
    // No choice is made first: both saves report mode 0, the one the panel starts with. The second
    // save repeats all three announcements, so a save does not use up the choice.
    ASSERT_TRUE(Tap(panel->closeButton));
    ASSERT_TRUE(Tap(panel->continueButton));
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"GamePlayPanel", "ParkMode 0", "Transfer", "GamePlayPanel",
                                                      "ParkMode 0", "Transfer"}));
    // Choosing reverse first gives the reset something to undo; otherwise finding skip after the
    // panel comes back would prove nothing.
    ASSERT_TRUE(Tap(panel->reverseParkingButton));
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(panel->parkmodeStatus, Parkmode::skipParking) << "skip is chosen again on enable";
    heard->calls.clear();
    // If enabling added the click handlers again without the old ones being removed, this single
    // tap would record the three announcements twice.
    ASSERT_TRUE(Tap(panel->closeButton));
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"GamePlayPanel", "ParkMode 0", "Transfer"}));
}

TEST_F(TravelDeliveryPanelTest, TheDeliverySelectionOpensALockedReverseChoiceAndPicksSkip) {
    panel->LockedUI();
    const PanelGroup& reverse = *panel->reverseParkingButton->gameObject().Get<PanelGroup>();
    EXPECT_FALSE(reverse.interactable());
    EXPECT_TRUE(Active(panel->reverseParkingLockedImage));
    EXPECT_FALSE(Tap(panel->reverseParkingButton)) << "a locked choice takes no finger";
    // Moves the choice away from skip, so that finding skip after the selection event shows a real
    // change and not the starting value.
    ASSERT_TRUE(Tap(panel->perpendicularParkingButton));
    Jov::Events::GamePlay::TravelDeliverySelection.Call();
    EXPECT_TRUE(reverse.interactable());
    EXPECT_EQ(reverse.opacity(), 1.f);
    EXPECT_FALSE(Active(panel->reverseParkingLockedImage));
    EXPECT_EQ(panel->parkmodeStatus, Parkmode::skipParking);
}

// The menu's travel screens as the menu scene builds them, the main menu holding the continue pop-up.
class TravelPopUpsTest : public testing_support::EngineTest {
protected:
    TravelPopUpsTest() {
        GameObject* root = NewObject("Managers");
        engine::World::KeepAcrossLoads(root);
        // The backend sits on the kept root because the placement test fills in its ad data long
        // after the scene has been loaded.
        backend = root->Add<Jov::PlayFabManager>();
        heard = root->Add<DriveEnd>();
        LoadScene("TravelScreens", menu_canvas_testing::MenuPagesScene(content::BuildMenuTravelScreens));
        Step();
    }
    template <class T>
    static T* Find() {
        return engine::World::FindFirst<T>(true);
    }

    Jov::PlayFabManager* backend = nullptr;
    DriveEnd* heard = nullptr;
};

// The continue pop-up, shown. The abort pop-up answers the same videos and announces the same give-up; it is
// switched off, so what is heard is this pop-up's.
class ContinueMissionPopUpTest : public TravelPopUpsTest {
protected:
    ContinueMissionPopUpTest() {
        Find<Jov::FastTravelAbortMissionPopUpPanel>()->gameObject().SetActive(false);
        popup = Find<Jov::ContinueMissionPopUpPanel>();
        Jov::PanelActivator::ActivePanel(popup->canvasGroup);
        Step();
    }
    Jov::ContinueMissionPopUpPanel* popup = nullptr;
};

TEST_F(ContinueMissionPopUpTest, OnlyARewardedLeaveMissionVideoGivesTheMissionUp) {
    // Each of the two refused cases differs from the accepted one in a single field: first the
    // state, then the type. Together they show that both have to match before the mission is given
    // up.
    const struct {
        M::AdType type;
        M::AdState state;
        bool gaveUp;
    } cases[] = {
        {M::AdType::LeaveMission, M::AdState::Rewarded, true},
        {M::AdType::LeaveMission, M::AdState::Passed, false},
        {M::AdType::Fuel, M::AdState::Rewarded, false},
    };
    for (const auto& c : cases) {
        heard->calls.clear();
        M::AdPlacementData closed(0, "placement", "id", "reward", "reward", c.type);
        closed.AdState = c.state;
        Jov::Events::Mediation::OnRewardedVideoAdClosed.Call(closed);
        EXPECT_EQ(heard->calls, c.gaveUp ? std::vector<std::string>{"Cancel rewarded"} : std::vector<std::string>{});
    }
}

TEST_F(ContinueMissionPopUpTest, ItsCancelButtonAloneGivesTheMissionUpWithoutTheVideo) {
    // The plain "Cancel" stands for a rewarded flag of false, while the video's way out announces
    // "Cancel rewarded". Listeners can thus tell the two apart.
    ASSERT_TRUE(Tap(popup->cancelButton));
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"Cancel"}));
}

TEST_F(ContinueMissionPopUpTest, TheLeaveMissionPlacementIsTakenWhenItIsReady) {
    // The ready event carries no placement, so the data must be in the backend before the event is
    // called. The check compares shared pointers, meaning the pop-up has to hold the very same
    // object and not an equal one.
    backend->pfAd.leaveMissionAdData =
        std::make_shared<M::AdPlacementData>(0, "leave", "id", "reward", "reward", M::AdType::LeaveMission);
    Jov::Events::PlayFab::LeaveMissionAdReady.Call();
    EXPECT_EQ(popup->adPlacementData, backend->pfAd.leaveMissionAdData);
}

// The give-up question of a new trip and the two-button panel over an interrupted mission.
class AbortAndOnTruckTest : public TravelPopUpsTest {
protected:
    AbortAndOnTruckTest() {
        abort = Find<Jov::FastTravelAbortMissionPopUpPanel>();
        abortGroup = abort->gameObject().Get<PanelGroup>();
        onTruck = Find<Jov::FastTravelOnTruckPanel>();
        // Taken from the panel's own reference instead of being searched for, so the last test
        // also checks that the scene builder wired the two together.
        continueGroup = onTruck->continueMissionPanel.get();
    }

    PanelGroup* abortGroup = nullptr;
    Jov::FastTravelAbortMissionPopUpPanel* abort = nullptr;
    PanelGroup* continueGroup = nullptr;
    Jov::FastTravelOnTruckPanel* onTruck = nullptr;
};

TEST_F(AbortAndOnTruckTest, TheAbortPopUpGivesUpOrFadesOutAndTheOnTruckNoBringsTheContinuePopUp) {
    Jov::PanelActivator::ActivePanel(abortGroup);
    ASSERT_TRUE(Tap(abort->cancelButton));
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"Cancel"}));
    ASSERT_TRUE(Tap(abort->closeButton));
    // Closing fades the group out over several frames, so its opacity is read only after 0.3 s
    // have run. The same wait below lets the continue pop-up finish coming in.
    StepSeconds(0.3);
    EXPECT_EQ(abortGroup->opacity(), 0.f);

    Jov::PanelActivator::ActivePanel(onTruck->gameObject().Get<PanelGroup>());
    ASSERT_TRUE(Tap(onTruck->noButton));
    StepSeconds(0.3);
    EXPECT_TRUE(Shown(*continueGroup));
}

}  // namespace mission_pop_ups_test
