/*
 * Builds four menu panels by hand, fires their buttons or the events they listen to, and compares
 * what comes out. Each fixture wires a panel while its object is inactive and only then activates
 * it, so the references are in place when the panel is enabled. A recorder component turns four
 * outgoing events into strings, and the tests compare that list exactly, so a missing, extra or
 * reordered announcement fails. Where no event is expected, the tests read the panel's own state,
 * its images or the opacity of a panel group.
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
#include "support/EngineTest.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/ContinueMissionPopUpPanel.h"
#include "ui/menu/FastTravelAbortMissionPopUpPanel.h"
#include "ui/menu/FastTravelOnTruckPanel.h"
#include "ui/menu/TravelDeliveryPanel.h"

namespace mission_pop_ups_test {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using engine::PanelGroup;
using Parkmode = Jov::TravelDeliveryPanel::Parkmode;

// What the parking panel and the give-up pop-ups announce, in order.
class DriveEnd : public engine::Component {
public:
    // Grows until a test clears it. A test that compares several rounds must clear it before each
    // one, or the earlier entries stay in the comparison.
    std::vector<std::string> calls;

    // The hooks made here are dropped again in OnDisabled, so enabling the recorder a second time
    // does not note each event twice.
    void OnEnabled() override {
        hooks.AddLinked(this, Jov::Events::UIGamePlay::ShowGamePlayPanel, [this] { calls.push_back("GamePlayPanel"); });
        // The mode is written as its enum number, so skipParking is recorded as "ParkMode 0" and a
        // change in the enum's numbering fails the tests.
        hooks.AddLinked(this, Jov::Events::UIGamePlay::ParkModeChanged,
                        [this](Parkmode mode) { calls.push_back("ParkMode " + std::to_string(static_cast<int>(mode))); });
        hooks.AddLinked(this, Jov::Events::GamePlay::TransferTruckTrailerDropPoint, [this] { calls.push_back("Transfer"); });
        // The flag is kept in the text because it tells a cancel earned by a video from a plain
        // one.
        hooks.AddLinked(this, Jov::Events::UIMenu::CancelContinueMission,
                        [this](bool rewarded) { calls.push_back(rewarded ? "Cancel rewarded" : "Cancel"); });
    }
    void OnDisabled() override { hooks.RemoveAll(); }

private:
    Jov::EventHooks hooks;
};

// withGroup puts a PanelGroup on the button's own object. The three parking choices get one, and
// the locked-choice test reads it to see whether the reverse button can be used.
engine::Button* NewButton(const char* name, GameObject* parent, bool withGroup = false) {
    GameObject* object = GameObject::Create(name, parent);
    if (withGroup) object->Add<PanelGroup>();
    return object->Add<engine::Button>();
}

engine::Image* NewImage(const char* name, GameObject* parent) {
    return GameObject::Create(name, parent)->Add<engine::Image>();
}

// All three conditions are needed: a group that is fully opaque but does not take input yet does
// not count as shown.
bool Shown(const PanelGroup& group) { return group.opacity() >= 1 && group.interactable() && group.blocksInput(); }

class TravelDeliveryPanelTest : public testing_support::EngineTest {
protected:
    TravelDeliveryPanelTest() {
        GameObject* root = NewObject("Managers");
        missions = root->Add<Jov::MissionManager>();
        heard = root->Add<DriveEnd>();
        screen = NewObject("TravelDeliveryPanel");
        // Inactive until every button and image below is assigned. The mission manager and the
        // recorder exist before the panel is enabled, so it can reach the one and be heard by the
        // other.
        screen->SetActive(false);
        panel = screen->Add<Jov::TravelDeliveryPanel>();
        panel->reverseParkingButton = NewButton("Reverse", screen, true);
        panel->perpendicularParkingButton = NewButton("Perpendicular", screen, true);
        panel->skipParkingButton = NewButton("Skip", screen, true);
        panel->reverseParkingLockedImage = NewImage("ReverseLocked", screen);
        panel->reverseParkingActiveImage = NewImage("ReverseActive", screen);
        panel->perpendicularParkingActiveImage = NewImage("PerpendicularActive", screen);
        panel->skipParkingActiveImage = NewImage("SkipActive", screen);
        panel->continueButton = NewButton("Continue", screen);
        panel->closeButton = NewButton("Close", screen);
        screen->SetActive(true);
        Step();
    }
    // Reads the image object's own flag, so the answer does not depend on whether the screen above
    // it is active.
    static bool Active(const engine::Ref<engine::Image>& image) { return image->gameObject().activeSelf(); }

    Jov::MissionManager* missions = nullptr;
    DriveEnd* heard = nullptr;
    GameObject* screen = nullptr;
    Jov::TravelDeliveryPanel* panel = nullptr;
};

TEST_F(TravelDeliveryPanelTest, EachChoiceIsAnnouncedWithItsNumberAndOnlySkipMovesTheDropPoint) {
    const struct {
        // A pointer to member lets the table name a button without a panel; the loop joins it to
        // the fixture's panel with ->*.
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
        // Cleared before the choice but compared only after Continue, so anything the choice
        // announced by itself would show up as an extra entry.
        heard->calls.clear();
        (panel->*c.button)->Fire();
        EXPECT_EQ(missions->tmpparkmode, c.mode) << "the mission manager is told at once";
        // Exactly one of the three images may be active. Each row checks all of them, so an image
        // left on from the previous row is caught.
        EXPECT_EQ(Active(panel->skipParkingActiveImage), c.mode == Parkmode::skipParking);
        EXPECT_EQ(Active(panel->reverseParkingActiveImage), c.mode == Parkmode::reverseParking);
        EXPECT_EQ(Active(panel->perpendicularParkingActiveImage), c.mode == Parkmode::perpendicularParking);
        panel->continueButton->Fire();
        EXPECT_EQ(heard->calls, c.saved);
    }
}

TEST_F(TravelDeliveryPanelTest, CloseAndContinueBothSaveEachTimeAndAReEnabledPanelRunsAClickOnce) {
    // No choice has been made yet, so both saves announce the default, skip. The second button
    // repeats all three entries, which shows that saving once does not silence the next save.
    panel->closeButton->Fire();
    panel->continueButton->Fire();
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"GamePlayPanel", "ParkMode 0", "Transfer", "GamePlayPanel",
                                                      "ParkMode 0", "Transfer"}));
    // Moves the choice away from skip first; otherwise the check after the re-enable would pass
    // without any reset.
    panel->reverseParkingButton->Fire();
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(panel->parkmodeStatus, Parkmode::skipParking) << "skip is chosen again on enable";
    heard->calls.clear();
    // If the first enable's listeners were still attached, this single click would record six
    // entries instead of three.
    panel->closeButton->Fire();
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"GamePlayPanel", "ParkMode 0", "Transfer"}));
}

TEST_F(TravelDeliveryPanelTest, TheDeliverySelectionOpensALockedReverseChoiceAndPicksSkip) {
    panel->LockedUI();
    const PanelGroup& reverse = *panel->reverseParkingButton->gameObject().Get<PanelGroup>();
    EXPECT_FALSE(reverse.interactable());
    EXPECT_TRUE(Active(panel->reverseParkingLockedImage));
    // Perpendicular is chosen so that finding skip afterwards is the work of the event and not the
    // default left in place.
    panel->perpendicularParkingButton->Fire();
    Jov::Events::GamePlay::TravelDeliverySelection.Call();
    EXPECT_TRUE(reverse.interactable());
    EXPECT_EQ(reverse.opacity(), 1.f);
    EXPECT_FALSE(Active(panel->reverseParkingLockedImage));
    EXPECT_EQ(panel->parkmodeStatus, Parkmode::skipParking);
}

// The continue pop-up with its cancel button only.
class ContinueMissionPopUpTest : public testing_support::EngineTest {
protected:
    ContinueMissionPopUpTest() {
        GameObject* root = NewObject("Managers");
        backend = root->Add<Jov::PlayFabManager>();
        heard = root->Add<DriveEnd>();

        GameObject* popupObject = NewObject("ContinueMissionPopUpPanel");
        // Held inactive until the panel group and the cancel button are there.
        popupObject->SetActive(false);
        popupObject->Add<PanelGroup>();
        popup = popupObject->Add<Jov::ContinueMissionPopUpPanel>();
        popup->cancelButton = NewButton("CancelButton", popupObject);
        popupObject->SetActive(true);
        Jov::PanelActivator::ActivePanel(popup->canvasGroup);
        Step();
    }
    Jov::PlayFabManager* backend = nullptr;
    DriveEnd* heard = nullptr;
    Jov::ContinueMissionPopUpPanel* popup = nullptr;
};

TEST_F(ContinueMissionPopUpTest, OnlyARewardedLeaveMissionVideoGivesTheMissionUp) {
    // The second and third rows each change one thing from the first, the state or the type, so
    // both conditions are shown to be needed.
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
        // The constructor call carries the ad type but not the state, so the state is set before
        // the event is sent.
        closed.AdState = c.state;
        Jov::Events::Mediation::OnRewardedVideoAdClosed.Call(closed);
        // The rows that do not give up expect an empty list, so even a plain "Cancel" would fail
        // them.
        EXPECT_EQ(heard->calls, c.gaveUp ? std::vector<std::string>{"Cancel rewarded"} : std::vector<std::string>{});
    }
}

TEST_F(ContinueMissionPopUpTest, ItsCancelButtonAloneGivesTheMissionUpWithoutTheVideo) {
    popup->cancelButton->Fire();
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"Cancel"}));
}

TEST_F(ContinueMissionPopUpTest, TheLeaveMissionPlacementIsTakenWhenItIsReady) {
    // The placement must be in the backend before the event, which carries no data: the pop-up has
    // to fetch it from there.
    backend->pfAd.leaveMissionAdData =
        std::make_shared<M::AdPlacementData>(0, "leave", "id", "reward", "reward", M::AdType::LeaveMission);
    Jov::Events::PlayFab::LeaveMissionAdReady.Call();
    EXPECT_EQ(popup->adPlacementData, backend->pfAd.leaveMissionAdData);
}

// The give-up question of a new trip and the two-button panel over an interrupted mission.
class AbortAndOnTruckTest : public testing_support::EngineTest {
protected:
    AbortAndOnTruckTest() {
        heard = NewObject("Heard")->Add<DriveEnd>();
        GameObject* abortObject = NewObject("FastTravelAbortMissionPopUpPanel");
        abortObject->SetActive(false);
        abortGroup = abortObject->Add<PanelGroup>();
        abort = abortObject->Add<Jov::FastTravelAbortMissionPopUpPanel>();
        abort->cancelButton = NewButton("CancelButton", abortObject);
        abort->closeButton = NewButton("CloseButton", abortObject);
        abortObject->SetActive(true);

        GameObject* continueObject = NewObject("ContinueMissionPanel");
        continueGroup = continueObject->Add<PanelGroup>();
        // Hidden at the start, so that seeing it later can only be the result of the No button.
        Jov::PanelActivator::DeActivePanel(continueGroup);
        GameObject* onTruckObject = NewObject("FastTravelOnTruckPanel");
        onTruckObject->SetActive(false);
        onTruck = onTruckObject->Add<Jov::FastTravelOnTruckPanel>();
        onTruck->noButton = NewButton("NoButton", onTruckObject);
        // The panel shows a group that lives on another object, so it has to be given the
        // reference before it is enabled.
        onTruck->continueMissionPanel = continueGroup;
        onTruckObject->SetActive(true);
        Step();
    }

    DriveEnd* heard = nullptr;
    PanelGroup* abortGroup = nullptr;
    Jov::FastTravelAbortMissionPopUpPanel* abort = nullptr;
    PanelGroup* continueGroup = nullptr;
    Jov::FastTravelOnTruckPanel* onTruck = nullptr;
};

TEST_F(AbortAndOnTruckTest, TheAbortPopUpGivesUpOrFadesOutAndTheOnTruckNoBringsTheContinuePopUp) {
    abort->cancelButton->Fire();
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"Cancel"}));
    abort->closeButton->Fire();
    // The pop-up fades instead of vanishing at once. After 0.3 s the opacity must be exactly 0, so
    // a longer fade would fail here.
    StepSeconds(0.3);
    EXPECT_EQ(abortGroup->opacity(), 0.f);

    // The continue group also gets 0.3 s, and must by then be opaque, interactable and blocking
    // input.
    onTruck->noButton->Fire();
    StepSeconds(0.3);
    EXPECT_TRUE(Shown(*continueGroup));
}

}  // namespace mission_pop_ups_test
